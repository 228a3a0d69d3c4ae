// The dictionary editor on a "DICO.MDB" of 50,000 words with themes and
// pictures: what the teacher waits for. Prints the median and the 90th
// percentile of each, in milliseconds. Run under an X server (xvfb-run).

#include "dico/edition_dico.h"
#include "dico/extraction.h"
#include "dico/form1.h"
#include "dico/resul_ch.h"

#include "appli/etat_appli.h"
#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/schemas.h"
#include "base/themes.h"
#include "ui/interface.h"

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
#include <vector>

namespace {

constexpr int nombre_mots = 50000;

void afficher(const char *quoi, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double mediane = ms[ms.size() / 2];
    const double p90 = ms[std::min(ms.size() - 1, ms.size() * 9 / 10)];
    std::printf("%-48s médiane %8.1f ms   p90 %8.1f ms   (%zu mesures)\n", quoi, mediane, p90, ms.size());
}

std::vector<double> mesurer(int fois, const std::function<void()> &action, const std::function<void()> &avant = {})
{
    std::vector<double> ms;
    for (int i = 0; i < fois; ++i) {
        if (avant)
            avant();
        QElapsedTimer t;
        t.start();
        action();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return ms;
}

// Words of 3 to 12 letters drawn from a fixed sequence; some share beginnings.
QString mot_numero(int i)
{
    static const char *syllabes[] = {"ba", "che", "li", "mo", "ru", "ta", "pé", "gon", "vi", "sa", "ne", "cro"};
    QString m;
    int n = i + 7;
    do {
        m += QString::fromUtf8(syllabes[n % 12]);
        n /= 12;
    } while (n > 0);
    return m;
}

bool creer_grand_dico(const QString &dossier)
{
    using namespace champs_dico;
    const QString chemin = dossier + u'/' + nom_base_dico;
    if (!creer_base(chemin, SorteBase::dico))
        return false;
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    const QByteArray icone = octets_png(image);
    const QStringList themes{"/animaux/", "/ferme/", "/maison/", "/école/", "/fruits/"};
    QList<QVariantMap> lignes;
    for (int i = 0; i < nombre_mots; ++i)
        lignes << QVariantMap{{mot, mot_numero(i)},
                              {determinant, QStringLiteral("le")},
                              {theme, themes[i % 5] + themes[(i / 5) % 5]},
                              {categorie, i % 20},
                              {mot_marque, i % 3 ? QStringLiteral("N") : QStringLiteral("O")},
                              {icone_integree, icone}};
    JeuEnregistrements jeu;
    return jeu.ouvrir(chemin, table) && jeu.ajouter_lot(lignes);
}

// Painted and drawn by the X server: what the user sees.
void montre(QWidget &w)
{
    QApplication::processEvents();
    w.repaint();
    QGuiApplication::sync();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("dico"));
    preparer_interface();
    QTemporaryDir dossier;
    if (!creer_grand_dico(dossier.path()) || !creer_base(dossier.filePath(nom_base_themes), SorteBase::themes))
        return 1;
    EtatAppli etat;
    etat.dossier_appli = dossier.path() + u'/';

    afficher("démarrage jusqu'à la fenêtre et sa liste", mesurer(7, [&] {
                 dico::Form1 f(etat);
                 f.demarrer();
                 f.show();
                 if (!QTest::qWaitForWindowExposed(&f))
                     std::exit(2);
                 montre(f);
             }));

    dico::Form1 form(etat);
    form.demarrer();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    const QStringList mots = form.edition().liste().entrees();
    int k = 0;
    afficher("choix d'un mot (clic dans la liste)", mesurer(30, [&] {
                 const QModelIndex i = form.modele_List1->index(int((k++ * 7919L) % mots.size()));
                 form.List1->scrollTo(i);
                 QTest::mouseClick(form.List1->viewport(), Qt::LeftButton, {}, form.List1->visualRect(i).center());
             }));
    int n = 0;
    afficher("« Valider ajout »", mesurer(
                                     20,
                                     [&] { form.Command4->click(); },
                                     [&] {
                                         form.Command5->click();
                                         QTest::keyClicks(form.Text1, QStringLiteral("nouveau%1").arg(n++));
                                     }));
    EditionDico &edition = form.edition();
    afficher("« raz »", mesurer(5, [&] { edition.raz(); }));
    int lot = 0;
    afficher("import de 400 mots nouveaux", mesurer(5, [&] {
                 QStringList liste;
                 for (int i = 0; i < 400; ++i)
                     liste << QStringLiteral("importé%1x%2").arg(lot).arg(i);
                 ++lot;
                 edition.importer(liste);
             }));

    // The extraction window as the teacher uses it: a click on a search
    // button, up to the list of the words found on screen.
    dico::resul_ch &ecran = *form.extraction();
    ecran.show();
    if (!QTest::qWaitForWindowExposed(&ecran))
        return 2;
    const auto recherche = [&](QPushButton *bouton, const QString &lettres, const QString &longueur,
                               bool affiner = false) {
        (affiner ? ecran.extrac_liste : ecran.Option2)->setChecked(true);
        ecran.ecrire->setText(lettres);
        ecran.lg->setText(longueur);
        bouton->click();
        montre(ecran);
    };
    afficher("extraction « qui commencent par... » ch",
             mesurer(5, [&] { recherche(ecran.commence, QStringLiteral("ch"), {}); }));
    afficher("extraction « qui contiennent... » e",
             mesurer(5, [&] { recherche(ecran.contient, QStringLiteral("e"), {}); }));
    std::printf("    (%d mots trouvés)\n", ecran.extraction().nb_trouves());
    afficher("extraction « qui se terminent par... » a",
             mesurer(5, [&] { recherche(ecran.termine, QStringLiteral("a"), {}); }));
    afficher("extraction « dont la longueur est... » 6",
             mesurer(5, [&] { recherche(ecran.longueur, {}, QStringLiteral("6")); }));
    const auto theme = [&](const QString &t) {
        ecran.theme->setText(t);
        ecran.theme_cherch->click();
        montre(ecran);
    };
    afficher("extraction « dont le thème est... »", mesurer(5, [&] { theme(QStringLiteral("/ferme/")); }));
    // Every record's themes hold a "/": a list of the whole dictionary, then refined.
    afficher("affinage d'une liste de 50 000 mots (contient e)",
             mesurer(
                 5, [&] { recherche(ecran.contient, QStringLiteral("e"), {}, true); },
                 [&] { theme(QStringLiteral("/")); }));
    return 0;
}
