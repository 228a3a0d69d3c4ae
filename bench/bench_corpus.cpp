// Figures of the corpus editor on a 1,000-page book of 90 words a page drawn
// from about 30,000 distinct words: the word count and its three sorted views,
// the count window shown, opening the book, a search that finds nothing, and
// sorting and saving a 50,000-line list. Needs an X server for the screens.

#include "corpus/analyse_lexicale.h"
#include "corpus/form2.h"
#include "base/jeu_enregistrements.h"
#include "base/livre.h"
#include "base/schemas.h"
#include "pages/ecran_pages.h"
#include "pages/pages_livre.h"
#include "texte/fichier_texte.h"
#include "texte/tri.h"
#include "ui/interface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QSet>
#include <QSignalBlocker>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

QTextStream sortie(stdout);

void rapport(const char *nom, std::vector<qint64> mesures, double cible_ms)
{
    std::sort(mesures.begin(), mesures.end());
    const double mediane = double(mesures[mesures.size() / 2]) / 1e6;
    const double p90 = double(mesures[(mesures.size() * 9) / 10]) / 1e6;
    sortie << QStringLiteral("%1: médiane %2 ms, p90 %3 ms (%4 mesures), cible ≤ %5 ms %6\n")
                  .arg(QString::fromUtf8(nom))
                  .arg(mediane, 0, 'f', 1)
                  .arg(p90, 0, 'f', 1)
                  .arg(mesures.size())
                  .arg(cible_ms)
                  .arg(p90 <= cible_ms ? u"OK" : u"TROP LENT");
    sortie.flush();
}

std::vector<qint64> mesurer(int fois, const std::function<void()> &avant, const std::function<void()> &action)
{
    std::vector<qint64> mesures;
    for (int i = 0; i < fois; ++i) {
        if (avant)
            avant();
        QElapsedTimer chrono;
        chrono.start();
        action();
        mesures.push_back(chrono.nsecsElapsed());
    }
    return mesures;
}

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
    QString erreur;
    creer_base(chemin, SorteBase::livre, &erreur);
    JeuEnregistrements jeu;
    jeu.ouvrir(chemin, champs_livre::table);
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
        jeu.ajouter();
        jeu.ecrire(champs_livre::texte, texte);
        jeu.mettre_a_jour();
    }
    return chemin;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    preparer_interface();
    QTemporaryDir dossier;
    const QString chemin = creer_livre_bench(dossier.path());
    const QString appli = dossier.path() + u'/';

    JeuEnregistrements jeu;
    ouvrir_livre(jeu, chemin);
    int distincts = 0;
    rapport("comptage et trois vues triées (1 000 pages)", mesurer(15, {}, [&] {
                const AnalyseLexicale a = analyser_livre(jeu, 1000);
                distincts = a.nombre_mots();
                a.vue_alphabetique();
                a.vue_frequence();
                a.vue_longueur();
            }), 300);
    sortie << QStringLiteral("  (%1 mots différents)\n").arg(distincts);

    ecran_pages ecran(appli, {});
    ecran.show();
    if (!QTest::qWaitForWindowExposed(&ecran))
        return 1;
    ecran.ouvrir_livre(QStringLiteral("gros.bib"), true);
    rapport("analyse: du clic à la fenêtre affichée", mesurer(10, {}, [&] {
                AnalyseLexicale a;
                {
                    const QSignalBlocker sans_affichage(&ecran.livre());
                    a = analyser_livre(ecran.livre(), ecran.pages().nb_pages());
                }
                Form2 f(a, ecran);
                f.show();
                (void)QTest::qWaitForWindowExposed(&f);
            }), 1000);

    rapport("ouvrir un livre de 1 000 pages, page 1 affichée", mesurer(20, [&] { ecran.fermer_livre(); }, [&] {
                ecran.ouvrir_livre(QStringLiteral("gros.bib"), true);
                QApplication::processEvents();
            }), 100);

    PagesLivre pages(jeu);
    pages.ouvrir(chemin);
    rapport("chercher sans résultat, retour à la page 500", mesurer(20, [&] {
                pages.premiere();
                for (int i = 1; i < 500; ++i)
                    pages.suivante();
            }, [&] { pages.chercher(QStringLiteral("zzzz")); }), 150);

    QStringList liste = vocabulaire(50000);
    for (QString &e : liste)
        e = QStringLiteral("   ") + e;
    rapport("trier 50 000 entrées", mesurer(10, [&] { std::shuffle(liste.begin(), liste.end(), std::mt19937(1)); },
                                           [&] { trier_liste(liste); }), 150);
    const QString fichier = dossier.filePath(QStringLiteral("liste.txt"));
    rapport("enregistrer une liste de 50 000 lignes", mesurer(10, {}, [&] { ecrire_lignes(fichier, liste); }), 200);
    return 0;
}
