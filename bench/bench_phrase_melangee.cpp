// Opening the scrambled sentence on a long text: cutting it into sentences and
// finding the first one that can be offered, here the very last one. Prints the
// median and the 90th percentile over 50 runs.
#include "exercices_mots/elements_rangement.h"
#include "exercices/decoupage_phrases.h"

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Titles and short lines a child's book is full of: none has 4 to 32 elements.
QString construire_texte(int longueur)
{
    const char *const morceaux[] = {"Le loup\r\n", "Il pleut. ", "Oui! ", "Au revoir\r\n", "Et toi? ",
                                    "La forêt; ", "Au jardin\r\n", "Vite! ", "Un; "};
    const QString fin = QStringLiteral("Le petit chat dort sur le lit.");
    QString texte;
    texte.reserve(longueur);
    for (int i = 0; texte.size() < longueur - fin.size(); ++i)
        texte += QString::fromUtf8(morceaux[i % std::size(morceaux)]);
    texte.truncate(longueur - fin.size());
    return texte + fin;
}

} // namespace

int main()
{
    const QString texte = construire_texte(100000);
    std::vector<double> ms;
    int position = -1;
    qsizetype nb_phrases = 0;
    for (int tour = 0; tour < 50; ++tour) {
        QElapsedTimer chrono;
        chrono.start();
        const QStringList phrases = decouper_phrases(texte, regles_phrase_melangee());
        int num_phrase = 0;
        const auto choix = choisir_phrase(phrases, num_phrase);
        ms.push_back(chrono.nsecsElapsed() / 1e6);
        position = choix ? choix->position : -1;
        nb_phrases = phrases.size();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("phrase mélangée, %lld caractères, %lld phrases, phrase offerte n° %d : médiane %.2f ms, p90 %.2f ms\n",
                static_cast<long long>(texte.size()), static_cast<long long>(nb_phrases), position,
                ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
    return 0;
}
