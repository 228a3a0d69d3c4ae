// A page of 1 MiB through the page screen as the teacher makes it: "modifier",
// the whole text pasted over by Ctrl+V, then "VALIDER MODIFICATION", each from
// the key or the click to the screen drawn; the same with one word of a million
// letters, and, for reference, with a page of 1,000 characters. Run on an X server.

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

    struct Cas
    {
        QString nom;
        QString texte;
        int fois;
    };
    const std::vector<Cas> cas{
        {QStringLiteral("une page de 1 000 caractères"), phrases_jusqu_a(1000), 21},
        {QStringLiteral("une page de 1 Mio"), phrases_jusqu_a(taille_texte_page_max), 11},
        {QStringLiteral("une page d'un mot d'un million de lettres"), QString(1'000'000, u'a'), 11},
    };
    // The target holds at the 90th percentile: the run fails when one misses it.
    constexpr double cible_ms = 300;
    const auto juger = [&](const QString &nom, const std::vector<qint64> &mesures) {
        rapport(nom, mesures, cible_ms, tenue_par::p90);
    };
    for (const auto &[taille, texte, fois] : cas) {
        QGuiApplication::clipboard()->setText(texte);
        juger(QStringLiteral("Ctrl+V d'%1 dans la page modifiée, jusqu'à l'écran dessiné").arg(taille),
                mesurer_ecran(fois, [&] {
                    if (ecran.mode() == ecran_pages::Mode::modification)
                        cliquer(&ecran, "Command8");
                    cliquer(&ecran, "Command6");
                    Text1->selectAll();
                }, [&] { QTest::keyClick(Text1, Qt::Key_V, Qt::ControlModifier); }));
        juger(QStringLiteral("« VALIDER MODIFICATION » d'%1, jusqu'à l'écran dessiné").arg(taille),
                mesurer_ecran(fois, [&] {
                    if (ecran.mode() != ecran_pages::Mode::modification)
                        cliquer(&ecran, "Command6");
                    Text1->selectAll();
                    QTest::keyClick(Text1, Qt::Key_V, Qt::ControlModifier);
                }, [&] { cliquer(&ecran, "Command8"); }));
    }
    return fin_du_banc();
}
