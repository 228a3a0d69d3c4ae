/*
 * Holds the three end dialogs of the memory game and builds what the computer says.
 * texte_fin_memoire picks an entry by the FinMemoire value; tirer_seconde_ligne turns a draw r
 * into a 1-based line number, which texte_parle_fin uses to choose the middle line between the
 * entry's first and third lines.
 */
#include "fins_memoire.h"

#include <algorithm>

namespace {

// Indexed by the enum's integer value, so the entries must follow FinMemoire's order; each of the
// three holds exactly eleven second lines, matching nb_secondes_lignes.
const TexteFinMemoire textes[] = {
    {QStringLiteral("match_nul"), {5415, 2535}, {60, 75, 5295, 2355},
     {285, 225, 3225, 360}, {285, 660, 3705, 720}, {240, 1530, 4020, 705}, {4425, 1815, 684, 396},
     QStringLiteral("Match nul ! "), QStringLiteral("Il faudra que tu rejoues avec moi!"),
     {QStringLiteral("J'ai la mémoire qui faiblit! "),
      QStringLiteral("Encore un effort et tu me battras! "),
      QStringLiteral("La prochaine fois je te battrai! "),
      QStringLiteral("La malchance me poursuit! "),
      QStringLiteral("C'est pour ménager ma susceptibilité? "),
      QStringLiteral("On fait un tirage au sort?"),
      QStringLiteral("Quand est-ce que tu vas te décider à me battre?"),
      QStringLiteral("Tu as peur de me vexer?"),
      QStringLiteral("Je me suis retenu, pour ne pas te décourager!"),
      QStringLiteral("Les bons comptes font les bons amis!"),
      QStringLiteral("C'est un résultat sur lequel on ne peut rester!")}},
    {QStringLiteral("joueur_g"), {5205, 2685}, {30, 45, 5100, 2565},
     {180, 135, 2985, 315}, {150, 570, 4830, 975}, {180, 1665, 4425, 795}, {4455, 2085, 564, 396},
     QStringLiteral("Bravo!"), QStringLiteral("A la prochaine fois!"),
     {QStringLiteral("C'est normal, tu as une mémoire d'éléphant! "),
      QStringLiteral("Tu es en super forme aujourd'hui? "),
      QStringLiteral("Je déteste ce jeu! "),
      QStringLiteral("Avant de me défier à nouveau, fais un exercice de lecture."),
      QStringLiteral("Une révision de mes circuits s'impose! "),
      QStringLiteral("Tu n'aurais pas triché?"),
      QStringLiteral("Tu n'aurais pas noté sur un papier, la position des cartes?!"),
      QStringLiteral("Tu t'entraînes souvent?"),
      QStringLiteral("Rien ne saurait remplacer l'intuition humaine!"),
      QStringLiteral("Mais tu rejoueras quand même avec moi?"),
      QStringLiteral("Tu as le droit d'être fier, car me battre est un exploit!")}},
    {QStringLiteral("ordi_gagne"), {5730, 2835}, {90, 105, 5550, 2610},
     {285, 240, 2910, 450}, {270, 780, 4935, 540}, {270, 1440, 4305, 615}, {4815, 1965, 564, 396},
     QStringLiteral("J'ai gagné! "), QStringLiteral("Tu feras mieux la prochaine fois."),
     {QStringLiteral("C'est normal, j'ai une mémoire infaillible! "),
      QStringLiteral("Tu n'étais pas en forme aujourd'hui? "),
      QStringLiteral("J'adore ce jeu! "),
      QStringLiteral("Avant de me défier à nouveau, fais un exercice de mots éclairs!"),
      QStringLiteral("Ma modestie m'empêche d'applaudir. "),
      QStringLiteral("Je suis un adversaire redoutable! "),
      QStringLiteral("Le poisson, c'est bon pour la mémoire! "),
      QStringLiteral("Si tu veux gagner, trouve une stratégie! "),
      QStringLiteral("Tu as l'air fatigué aujourd'hui! "),
      QStringLiteral("Et je n'ai pas triché! "),
      QStringLiteral("Avant de me défier à nouveau, fais un exercice de phrase mélangée!")}},
};

} // namespace

const TexteFinMemoire &texte_fin_memoire(FinMemoire fin)
{
    // The FinMemoire value, cast to int, is the index into the table.
    return textes[static_cast<int>(fin)];
}

int tirer_seconde_ligne(double r)
{
    // The cast truncates: r = 0 gives 1, r = 0.5 gives int(6.5) = 6, r = 0.99 gives int(11.89) =
    // 11. The clamp keeps r = 1 (12) at 11 and any negative r at 1.
    return std::clamp(static_cast<int>(nb_secondes_lignes * r + 1), 1, nb_secondes_lignes);
}

QString texte_parle_fin(FinMemoire fin, int n)
{
    const TexteFinMemoire &t = texte_fin_memoire(fin);
    // n must be 1 to 11, as tirer_seconde_ligne returns, since it is 1-based. Example: match_nul
    // with n = 1 gives "Match nul ! J'ai la mémoire qui faiblit! Il faudra que tu rejoues avec
    // moi!".
    return t.premiere + t.secondes.at(n - 1) + t.troisieme;
}
