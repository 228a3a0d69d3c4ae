// A page of 1 MiB through the page screen as the teacher makes it: "modifier",
// the whole text pasted over by Ctrl+V, then "VALIDER MODIFICATION", each from
// the key or the click to the screen drawn; and in the same run, for reference,
// the same with a page of 1,000 characters. Run on an X server.

#include "application_banc.h"
#include "clic_banc.h"
#include "livres_banc.h"
#include "outils_bench.h"

#include "pages/ecran_pages.h"
#include "texte/regles_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sentences up to `octets` bytes as stored (spaced as the page rule spaces them).
QString texte_de(qsizetype octets)
{
    const QString phrase = QStringLiteral("Le petit chat gris dort au soleil, près de la fenêtre. ");
    const qsizetype taille = phrase.toUtf8().size();
    QString texte;
    for (qsizetype total = taille; total <= octets; total += taille)
        texte += phrase;
    return texte;
}

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv);
    if (!banc.prete())
        return 1;
    QTemporaryDir dossier;
    const QString appli = dossier.path() + u'/';
    creer_livre_pages(appli + QStringLiteral("l.bib"), {ContenuPage{QStringLiteral("Une page.")}});

    ecran_pages ecran(appli, {});
    ecran.show();
    attendre_dessin();
    ecran.ouvrir_livre(QStringLiteral("l.bib"), true);
    auto *Text1 = ecran.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));

    for (const qsizetype octets : {qsizetype(1000), qsizetype(taille_texte_page_max)}) {
        const QString texte = texte_de(octets);
        QGuiApplication::clipboard()->setText(texte);
        const QString taille = octets == taille_texte_page_max ? QStringLiteral("1 Mio") : QStringLiteral("1 000 caractères");
        const int fois = octets == taille_texte_page_max ? 5 : 21;
        rapport(QStringLiteral("Ctrl+V d'une page de %1 dans la page modifiée, jusqu'à l'écran dessiné").arg(taille),
                mesurer_ecran(fois, [&] {
                    if (ecran.mode() == ecran_pages::Mode::modification)
                        cliquer(&ecran, "Command8");
                    cliquer(&ecran, "Command6");
                    Text1->selectAll();
                }, [&] { QTest::keyClick(Text1, Qt::Key_V, Qt::ControlModifier); }), 300);
        rapport(QStringLiteral("« VALIDER MODIFICATION » d'une page de %1, jusqu'à l'écran dessiné").arg(taille),
                mesurer_ecran(fois, [&] {
                    if (ecran.mode() != ecran_pages::Mode::modification)
                        cliquer(&ecran, "Command6");
                    Text1->selectAll();
                    QTest::keyClick(Text1, Qt::Key_V, Qt::ControlModifier);
                }, [&] { cliquer(&ecran, "Command8"); }), 300);
    }
    sortie.flush();
    return 0;
}
