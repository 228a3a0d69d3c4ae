// Figures of the corpus editor on a 1,000-page book of 90 words a page drawn
// from about 30,000 distinct words: the click on "analyse lexicale du livre" up
// to the count window drawn on screen, opening the book up to page 1 drawn; for
// reference, the word count and its three sorted views, a search that finds
// nothing, and sorting and saving a 50,000-line list. Run on an X server.

#include "application_banc.h"
#include "livres_banc.h"
#include "outils_bench.h"

#include "corpus/analyse_lexicale.h"
#include "corpus/demarrage_corpus.h"
#include "corpus/form2.h"
#include "base/jeu_enregistrements.h"
#include "base/livre.h"
#include "base/schemas.h"
#include "pages/ecran_pages.h"
#include "pages/pages_livre.h"
#include "texte/fichier_texte.h"
#include "texte/tri.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QSet>
#include <QPushButton>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

// French-looking words from syllables; with accents, elisions and capitals.
QStringList vocabulaire(int n)
{
    static const char *const syllabes[] = {"ba", "be", "bi", "bo", "cha", "che", "cou", "da", "dé", "fa", "fê", "gra",
                                           "jo", "la", "lè", "li", "lou", "ma", "mé", "mi", "mo", "na", "ni", "no",
                                           "pa", "pé", "pi", "po", "ra", "ré", "ri", "ro", "sa", "sé", "ta", "té",
                                           "to", "tra", "va", "vé", "vi", "on", "an", "in", "eau", "oi", "ç", "tion"};
    std::mt19937 alea(7);
    std::uniform_int_distribution<int> s(0, int(std::size(syllabes)) - 1), l(1, 4);
    QSet<QString> vus;
    QStringList mots;
    while (mots.size() < n) {
        QString mot;
        for (int k = l(alea); k > 0; --k)
            mot += QString::fromUtf8(syllabes[s(alea)]);
        if (alea() % 10 == 0)
            mot[0] = mot[0].toUpper();
        if (!vus.contains(mot)) {
            vus.insert(mot);
            mots << mot;
        }
    }
    return mots;
}

QString creer_livre_bench(const QString &dossier)
{
    const QStringList mots = vocabulaire(30000);
    const QString chemin = dossier + QStringLiteral("/gros.bib");
    QList<ContenuPage> pages;
    std::mt19937 alea(3);
    // Words drawn with a skew, as in real texts: a few frequent, many rare.
    std::uniform_real_distribution<double> u(0, 1);
    for (int p = 0; p < 1000; ++p) {
        QString texte;
        for (int m = 0; m < 90; ++m) {
            const int i = int(std::pow(u(alea), 2.0) * mots.size()) % mots.size();
            texte += mots[i];
            texte += (m % 12 == 11) ? QStringLiteral(".\r\n") : QStringLiteral(" ");
        }
        pages << ContenuPage{texte};
    }
    creer_livre_pages(chemin, pages);
    return chemin;
}

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv);
    if (!banc.prete())
        return 1;
    QTemporaryDir dossier;
    const QString chemin = creer_livre_bench(dossier.path());
    const QString appli = dossier.path() + u'/';

    Livre livre;
    livre.ouvrir(chemin);
    int distincts = 0;
    rapport("comptage et trois vues triées (1 000 pages, calcul seul)", mesurer(15, {}, [&] {
                const AnalyseLexicale a = analyser_livre(livre);
                distincts = a.nombre_mots();
                a.vue_alphabetique();
                a.vue_frequence();
                a.vue_longueur();
            }), 300);
    sortie << QStringLiteral("  (%1 mots différents)\n").arg(distincts);

    // The corpus editor as its program runs it, on the book already chosen.
    Corpus corpus(appli, {});
    ecran_pages &ecran = corpus.ecran();
    ecran.show();
    ecran.ouvrir_livre(QStringLiteral("gros.bib"), true);
    auto *analyse = ecran.findChild<QPushButton *>(QStringLiteral("ana_corpus"));
    rapport("« analyse lexicale du livre » : du clic à la fenêtre dessinée",
            mesurer_ouvertures<Form2>(
                10, [&] { QTest::mouseClick(analyse, Qt::LeftButton); },
                [](Form2 *f) {
                    // Left only through "Retour".
                    QTest::mouseClick(f->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
                }),
            1000);

    rapport("ouvrir un livre de 1 000 pages, jusqu'à la page 1 dessinée",
            mesurer_ecran(20, [&] { ecran.fermer_livre(); },
                          [&] { ecran.ouvrir_livre(QStringLiteral("gros.bib"), true); }), 100);

    Livre editeur;
    editeur.ouvrir_pour_ecrire(chemin);
    PagesLivre pages(editeur);
    rapport("chercher sans résultat, retour à la page 500 (calcul seul)", mesurer(20, [&] {
                pages.premiere();
                for (int i = 1; i < 500; ++i)
                    pages.suivante();
            }, [&] { pages.chercher(QStringLiteral("zzzz")); }), 150);

    QStringList liste = vocabulaire(50000);
    for (QString &e : liste)
        e = QStringLiteral("   ") + e;
    rapport("trier 50 000 entrées (calcul seul)", mesurer(10, [&] { std::shuffle(liste.begin(), liste.end(), std::mt19937(1)); },
                                           [&] { trier_liste(liste); }), 150);
    const QString fichier = dossier.filePath(QStringLiteral("liste.txt"));
    rapport("enregistrer une liste de 50 000 lignes (calcul seul)", mesurer(10, {}, [&] { ecrire_lignes(fichier, liste); }), 200);
    return fin_du_banc();
}
