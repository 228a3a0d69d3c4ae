// Figures of page editing on a 1,000-page book, through the page screen as the
// teacher clicks it (questions answered at once), from the click to the page
// drawn on screen: "insérer 1 page" at page 1, "valider" of a new page,
// "supprimer page"; and, for reference, the dictionary update of a 90-word page
// against a 50,000-word dictionary, written durably. Run on an X server.

#include "application_banc.h"
#include "clic_banc.h"
#include "livres_banc.h"
#include "outils_bench.h"

#include "base/comptage_dico.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "pages/ecran_pages.h"
#include "texte/decoupage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

int main(int argc, char **argv)
{
    application_banc banc(argc, argv);
    if (!banc.prete())
        return 1;
    QTemporaryDir dossier;
    const QString appli = dossier.path() + u'/';

    // The dictionary: 50,000 words with counts; a page of 90 words, half of
    // them known.
    const QStringList mots = mots_francais(50045);
    creer_base(appli + QStringLiteral("DICO.MDB"), SorteBase::dico);
    inserer(appli + QStringLiteral("DICO.MDB"), "INSERT INTO dico (mot, categorie) VALUES (?, 3)", 50000,
            [&](sqlite3_stmt *r, int i) {
                const QByteArray m = mots[i].toUtf8();
                sqlite3_bind_text(r, 1, m.constData(), int(m.size()), SQLITE_TRANSIENT);
            });
    QString page;
    for (int i = 0; i < 90; ++i)
        page += (i % 2 ? mots[50000 + i / 2] : mots[i * 500]) + (i % 15 == 14 ? QStringLiteral(".\r\n") : u" "_qs);
    const QStringList jetons = decouper_texte(page, ModeFinDeLigne::edition);
    rapport("mise à jour du dictionnaire, page de 90 mots, 50 000 mots (calcul seul)",
            mesurer(21, {}, [&] { compter_mots_dico(appli, jetons); }), 300);

    // The book.
    const QString livre = appli + QStringLiteral("gros.bib");
    creer_livre_pages(livre, QList<ContenuPage>(1000, ContenuPage{page, QStringLiteral("image.jpg")}));

    ecran_pages ecran(appli, {});
    ecran.show();
    attendre_dessin();
    ecran.ouvrir_livre(QStringLiteral("gros.bib"), true);

    // Questions are answered as soon as they show (No to the dictionary, Yes to a deletion).
    QTimer repondre;
    repondre.setInterval(0);
    QObject::connect(&repondre, &QTimer::timeout, [] {
        if (auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            QAbstractButton *bouton = b->button(b->text() == ecran_pages::question_suppression ? QMessageBox::Yes
                                                                                                : QMessageBox::No);
            if (bouton)
                bouton->click();
        }
    });
    repondre.start();

    // Each insertion ends in a modification, validated before the next one (not measured).
    auto feuilleter = [&] {
        if (ecran.mode() == ecran_pages::Mode::modification)
            cliquer(&ecran, "Command8");
        cliquer(&ecran, "prem_enr");
    };
    rapport("« insérer 1 page » à la page 1 (1 000 pages), jusqu'à l'écran dessiné",
            mesurer_ecran(21, feuilleter, [&] { cliquer(&ecran, "Command15"); }), 300);
    feuilleter();

    auto *Text2 = ecran.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
    rapport("« valider » d'une page nouvelle (1 000 pages), jusqu'à l'écran dessiné", mesurer_ecran(21, [&] {
                cliquer(&ecran, "Command5");
                Text2->setPlainText(QStringLiteral("Une page de plus,avec une virgule."));
            }, [&] { cliquer(&ecran, "Command4"); }), 100);

    rapport("« supprimer page » (1 000 pages), jusqu'à l'écran dessiné",
            mesurer_ecran(21, [&] { cliquer(&ecran, "prem_enr"); }, [&] { cliquer(&ecran, "Command3"); }), 100);
    sortie.flush();
    return fin_du_banc();
}
