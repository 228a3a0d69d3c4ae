#include "vues_mots_connus.h"

#include "mots_connus.h"
#include "texte/tri.h"

#include <algorithm>
#include <cmath>

QStringList vue_detaillee(const QStringList &entrees)
{
    // A sorted copy, so the caller's list keeps its own order.
    QStringList vue = entrees;
    trier_liste(vue);
    return vue;
}

QStringList vue_simplifiee(const QStringList &entrees)
{
    QStringList vue;
    vue.reserve(entrees.size());
    // Duplicates stay, and "le chat" and "un chat" both become "chat".
    for (const QString &entree : entrees)
        vue.append(mot_sans_article(entree));
    trier_liste(vue);
    return vue;
}

QString texte_nombre_mots(int nombre)
{
    return QString::number(nombre) + QStringLiteral(" mot(s)");
}

QString titre_mots_connus(const QString &eleve, const QString &groupe)
{
    return eleve + QStringLiteral(" du ") + groupe;
}

QString message_lecture_mots_connus(const QString &description, const QString &groupe, const QString &eleve)
{
    return QStringLiteral("Erreur=") + description + QStringLiteral("manque le fichier ") + groupe + u'_' + eleve
         + QStringLiteral(".dat");
}

namespace {

constexpr int premiere_colonne = 5;
constexpr int premiere_ligne_mots = 5;

// Entries a column holds: lines from 5 on, until the line passes the height less 5.
int lignes_par_colonne(double hauteur)
{
    int n = 0;
    int y = premiere_ligne_mots;
    do {
        ++n;
        ++y;
    } while (!(y > hauteur - 5));
    return n;
}

int plus_longue(const QStringList &entrees, qsizetype debut, qsizetype nombre)
{
    qsizetype longueur = 0;
    // The window is clipped to the list's end; an empty window gives 0.
    for (qsizetype k = debut; k < std::min(entrees.size(), debut + nombre); ++k)
        longueur = std::max(longueur, entrees.at(k).size());
    return static_cast<int>(longueur);
}

} // namespace

QList<TexteImprime> disposer_impression(const QString &eleve, const QString &groupe, const QStringList &entrees,
                                        double largeur, double hauteur)
{
    QList<TexteImprime> textes;
    textes.append({0, premiere_colonne, 1, eleve + QStringLiteral(" du groupe ") + groupe});
    // A rule of underscores as wide as the printable area, rounded; a negative width gives an
    // empty line.
    textes.append({0, 0, 2, QString(std::max(0, static_cast<int>(std::lround(largeur))), u'_')});
    textes.append({0, 0, 3, QStringLiteral(" A écrit les  ") + QString::number(entrees.size())
                                + QStringLiteral(" mots (ou groupe de mots) suivants, sans erreur!")});

    const int par_colonne = lignes_par_colonne(hauteur);
    // value() gives an empty string when the entry is missing, so fewer than two entries count as
    // length 0.
    const int longueur_premiere = static_cast<int>(entrees.value(0).size());
    const int longueur_seconde = static_cast<int>(entrees.value(1).size());
    int page = 0;
    int x = premiere_colonne;
    int y = premiere_ligne_mots;
    int plus_longue_colonne = 0;
    for (qsizetype k = 0; k < entrees.size(); ++k) {
        textes.append({page, x, y, entrees.at(k)});
        plus_longue_colonne = std::max(plus_longue_colonne, static_cast<int>(entrees.at(k).size()));
        ++y;
        // The check on k + 1 keeps the last entry from opening an empty column or page.
        if (y > hauteur - 5 && k + 1 < entrees.size()) {
            // Example: second entry of length 8 and longest in this column 30 move x by max(33,
            // 31) = 33.
            x += std::max(longueur_seconde + 25, plus_longue_colonne + 1);
            // Looks ahead at the longest entry the next column will hold, par_colonne entries from
            // k + 1.
            const int suivante = plus_longue(entrees, k + 1, par_colonne);
            if (x + longueur_premiere > largeur || x + suivante > largeur) {
                ++page;
                x = premiere_colonne;
            }
            y = premiere_ligne_mots;
            plus_longue_colonne = 0;
        }
    }
    return textes;
}
