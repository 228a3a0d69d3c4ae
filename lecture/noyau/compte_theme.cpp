#include "compte_theme.h"

#include "base/dico.h"
#include "base/jeu_enregistrements.h"

std::optional<int> compter_mots_theme(JeuEnregistrements &dico, const QString &theme)
{
    if (!dico.est_ouvert())
        return std::nullopt;
    const std::optional<QStringList> mots = lister_mots(dico, critere_compte_theme(theme));
    if (!mots)
        return std::nullopt;
    return static_cast<int>(mots->size());
}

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
