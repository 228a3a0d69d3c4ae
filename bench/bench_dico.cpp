// The dictionary editor on a "DICO.MDB" of 50,000 words with themes and
// pictures of the demo dictionary's: what the teacher waits for, from the
// click to the result drawn on screen. Prints the median and the 90th
// percentile of each. Run on an X server.

#include "application_banc.h"
#include "dico_banc.h"
#include "outils_bench.h"

#include "dico/edition_dico.h"
#include "dico/extraction.h"
#include "dico/form1.h"
#include "dico/resul_ch.h"

#include "appli/etat_appli.h"
#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/schemas.h"
#include "base/themes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Every row of the large dictionary is derived from its index alone, so each run builds the same
// 50,000 records.
constexpr int nombre_mots = 50000;

// Words of 3 to 12 letters drawn from a fixed sequence; some share beginnings.
QString mot_numero(int i)
{
    static const char *syllabes[] = {"ba", "che", "li", "mo", "ru", "ta", "pé", "gon", "vi", "sa", "ne", "cro"};
    QString m;
    // Writes i + 7 in base 12, least significant digit first, one syllable per digit: i = 0 gives
    // n = 7, so "pé"; i = 5 gives n = 12, digits 0 then 1, so "bache".
    int n = i + 7;
    do {
        m += QString::fromUtf8(syllabes[n % 12]);
        n /= 12;
    } while (n > 0);
    return m;
}

// Returns false as soon as the base cannot be created or opened, and the words are then not added;
// all rows go in through one ajouter_mots call.
bool creer_grand_dico(const QString &dossier)
{
    if (!creer_base(dossier + u'/' + nom_base_dico, SorteBase::dico))
        return false;
    const QStringList themes{"/animaux/", "/ferme/", "/maison/", "/école/", "/fruits/"};
    QList<MotDico> lignes;
    for (int i = 0; i < nombre_mots; ++i)
        lignes << MotDico{mot_numero(i), QStringLiteral("le"), themes[i % 5] + themes[(i / 5) % 5], i % 20,
                          i % 3 ? QStringLiteral("N") : QStringLiteral("O"), image_demo(i)};
    Dictionnaire dico;
    return dico.ouvrir(dossier) && dico.ajouter_mots(lignes);
}

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv, QStringLiteral("dico"));
    if (!banc.prete())
        return 1;
    QTemporaryDir dossier;
    // The themes base must exist beside the dictionary, or the bench stops with 1.
    if (!creer_grand_dico(dossier.path()) || !creer_base(dossier.filePath(nom_base_themes), SorteBase::themes))
        return 1;
    EtatAppli etat;
    // The trailing '/' lets file names be appended to dossier_appli directly.
    etat.dossier_appli = dossier.path() + u'/';

    rapport("fenêtre principale construite et montrée avec sa liste, jusqu'à l'écran dessiné",
            [&] {
                std::unique_ptr<dico::Form1> f;
                // The first step destroys the window of the previous run, outside the measure, so
                // each of the 7 runs times a fresh Form1 from construction to drawing.
                const auto m = mesurer_ecran(7, [&] { f.reset(); }, [&] {
                    f = std::make_unique<dico::Form1>(etat);
                    f->demarrer();
                    f->show();
                });
                return m;
            }(), -1);

    // A separate, lasting window serves all later measures; it is drawn before its list is read.
    dico::Form1 form(etat);
    form.demarrer();
    form.show();
    attendre_dessin();
    const QStringList mots = form.edition().liste().entrees();
    auto *List1 = form.findChild<QListView *>(QStringLiteral("List1"));
    auto *Text1 = form.findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *Command4 = form.findChild<QPushButton *>(QStringLiteral("Command4"));  // "Valider ajout"
    auto *Command5 = form.findChild<QPushButton *>(QStringLiteral("Command5"));  // "nouveau"
    int k = 0;
    QRect mot_clique;
    rapport("choix d'un mot (clic dans la liste), jusqu'à la fiche dessinée", mesurer_ecran(30, [&] {
                // Stepping by 7919 spreads the 30 clicks over the list (k = 1 picks row 7919); the
                // unmeasured step scrolls the row into view and keeps its rectangle, so only the
                // click is timed.
                const QModelIndex i = List1->model()->index(int((k++ * 7919L) % mots.size()), 0);
                List1->scrollTo(i);
                mot_clique = List1->visualRect(i);
            }, [&] { QTest::mouseClick(List1->viewport(), Qt::LeftButton, {}, mot_clique.center()); }), -1);
    int n = 0;
    // Each run first presses "nouveau" and types a word made unique by n, so "Valider ajout"
    // always adds a new entry.
    rapport("« Valider ajout », jusqu'à la fiche dessinée", mesurer_ecran(20, [&] {
                Command5->click();
                QTest::keyClicks(Text1, QStringLiteral("nouveau%1").arg(n++));
            }, [&] { QTest::mouseClick(Command4, Qt::LeftButton); }), -1);
    EditionDico &edition = form.edition();
    rapport("« raz » (calcul seul, sans la question ni l'écran)", mesurer(5, {}, [&] { edition.raz(); }), -1);
    int lot = 0;
    // lot changes every run, so each batch of 400 ("importé0x0" to "importé0x399", then
    // "importé1x…") is new to the dictionary.
    rapport("import de 400 mots nouveaux (calcul seul, sans la question ni l'écran)", mesurer(5, {}, [&] {
                 QStringList liste;
                 for (int i = 0; i < 400; ++i)
                     liste << QStringLiteral("importé%1x%2").arg(lot).arg(i);
                 ++lot;
                 edition.importer(liste);
             }), -1);

    // The extraction window as the teacher uses it: a click on a search
    // button, up to the list of the words found drawn on screen.
    dico::resul_ch &ecran = *form.extraction();
    auto *extrac_liste = ecran.findChild<QRadioButton *>(QStringLiteral("extrac_liste"));
    auto *Option2 = ecran.findChild<QRadioButton *>(QStringLiteral("Option2"));
    auto *ecrire = ecran.findChild<QLineEdit *>(QStringLiteral("ecrire"));
    auto *lg = ecran.findChild<QLineEdit *>(QStringLiteral("lg"));
    auto *theme_choisi = ecran.findChild<QLabel *>(QStringLiteral("theme"));
    const auto bouton = [&ecran](const char *nom) { return ecran.findChild<QPushButton *>(QLatin1String(nom)); };
    ecran.show();
    attendre_dessin();
    QPushButton *bouton_clique = nullptr;
    // Builds the unmeasured step of a search: it picks the refine option or Option2, fills the
    // fields and records which button the measured click will press.
    const auto recherche = [&](QPushButton *bouton, const QString &lettres, const QString &longueur,
                               bool affiner = false) {
        return [&, bouton, lettres, longueur, affiner] {
            (affiner ? extrac_liste : Option2)->setChecked(true);
            ecrire->setText(lettres);
            lg->setText(longueur);
            bouton_clique = bouton;
        };
    };
    // One measured action for all searches, pressing whatever button the preceding step stored in
    // bouton_clique.
    const auto cliquer = [&] { QTest::mouseClick(bouton_clique, Qt::LeftButton); };
    rapport("extraction « qui commencent par... » ch",
            mesurer_ecran(5, recherche(bouton("commence"), QStringLiteral("ch"), {}), cliquer), -1);
    rapport("extraction « qui contiennent... » e",
            mesurer_ecran(5, recherche(bouton("contient"), QStringLiteral("e"), {}), cliquer), -1);
    // The count is read right after the "contient e" search, before the next search replaces it.
    std::printf("    (%d mots trouvés)\n", ecran.extraction().nb_trouves());
    rapport("extraction « qui se terminent par... » a",
            mesurer_ecran(5, recherche(bouton("termine"), QStringLiteral("a"), {}), cliquer), -1);
    rapport("extraction « dont la longueur est... » 6",
            mesurer_ecran(5, recherche(bouton("longueur"), {}, QStringLiteral("6")), cliquer), -1);
    // The theme is set by writing the label's text, so no theme chooser is involved.
    const auto theme = [&](const QString &t) {
        theme_choisi->setText(t);
        bouton_clique = bouton("theme_cherch");
    };
    rapport("extraction « dont le thème est... »",
            mesurer_ecran(5, [&] { theme(QStringLiteral("/ferme/")); }, cliquer), -1);
    // Every record's themes hold a "/": a list of the whole dictionary, then refined.
    rapport("affinage d'une liste de 50 000 mots (contient e)", mesurer_ecran(5, [&] {
                // The whole-dictionary list is produced in the unmeasured step, so only the
                // refining click on it is timed.
                theme(QStringLiteral("/"));
                cliquer();
                recherche(bouton("contient"), QStringLiteral("e"), {}, true)();
            }, cliquer), -1);
    return fin_du_banc();
}
