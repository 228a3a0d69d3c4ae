/*
 * Builds a pick from a theme and its word count: for "/x/" with 3 words it gives name "x", count "
 * 3", "mots", and keeps "/x/" as the choice.
 */
#include "compte_theme.h"

ChoixTheme choisir_theme(const QString &theme, int nb_mots)
{
    ChoixTheme choix;
    choix.nom_theme = theme.mid(1, theme.size() - 2);
    choix.nic_tr = u' ' + QString::number(nb_mots);
    choix.nb_mots_theme = nb_mots;
    if (nb_mots == 0) {
        choix.mot_ou_mots = QStringLiteral("mot");
    } else {
        choix.mot_ou_mots = QStringLiteral("mots");
        choix.theme_choisi = theme;
    }
    return choix;
}
