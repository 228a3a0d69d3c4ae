// Tokenizing a 1,000-page French book in reading mode (calculation only): the
// median and the 90th percentile, and MB/s at the median, a megabyte being a
// million characters (one byte each in the book's Windows-1252 file).
#include "outils_bench.h"

#include "texte/decoupage.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

const char *const phrases[] = {
    "Le petit chat dort sur le rebord de la fenêtre.",
    "Aujourd'hui, quelqu'un a frappé à la porte de l'école.",
    "D'abord, Léa range ses crayons ; ensuite elle ouvre son cahier.",
    "« Dis-moi, Paul, as-tu vu mon écharpe rouge ? »",
    "Va-t-il pleuvoir cet après-midi ? demanda la maîtresse.",
    "Les enfants courent dans la cour jusqu'à la grande barrière.",
    "Grand-mère prépare une tarte aux pommes pour le goûter.",
    "L'oiseau s'envole au-dessus de l'arbre et disparaît.",
    "Est-ce que tu viens jouer avec nous au ballon ?",
    "Il était une fois un loup qui n'avait jamais vu la mer.",
    "Le boulanger sort du four des baguettes toutes chaudes.",
    "Prends-le, c'est ton livre préféré, celui avec l'arc-en-ciel.",
};

// About 600 characters a page, paragraphs and dialogue lines ended by CR LF.
QString construire_livre(int pages)
{
    std::mt19937 alea(1);
    std::uniform_int_distribution<int> choix(0, int(std::size(phrases)) - 1), tirage(0, 5);
    QString livre;
    livre.reserve(pages * 620);
    for (int p = 0; p < pages; ++p) {
        const qsizetype debut = livre.size();
        while (livre.size() - debut < 600) {
            livre += QString::fromUtf8(phrases[choix(alea)]);
            switch (tirage(alea)) {
            case 0: livre += QStringLiteral("\r\n"); break;
            case 1: livre += QStringLiteral("\r\n-"); break;
            default: livre += u' ';
            }
        }
    }
    return livre;
}

} // namespace

int main()
{
    const QString livre = construire_livre(1000);
    qsizetype nb_jetons = 0;
    const auto mesures = mesurer(20, {}, [&] { nb_jetons = decouper_texte(livre, ModeFinDeLigne::lecture).size(); });
    rapport(QStringLiteral("decouper_texte (lecture), %1 caractères, %2 jetons").arg(livre.size()).arg(nb_jetons),
            mesures, -1);
    std::vector<double> v;
    for (const qint64 n : mesures)
        v.push_back(ms(n));
    std::printf("%.1f Mo/s à la médiane\n", double(livre.size()) / (resumer(v).mediane * 1e3));
    return fin_du_banc();
}
