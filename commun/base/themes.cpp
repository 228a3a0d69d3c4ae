#include "themes.h"

#include "schemas.h"

#include <QDir>

bool ouvrir_themes(JeuEnregistrements &jeu, const QString &dossier_appli)
{
    return jeu.ouvrir(QDir(dossier_appli).filePath(nom_base_themes), champs_themes::table);
}

std::optional<QList<Theme>> lire_themes(JeuEnregistrements &jeu, int maximum)
{
    QList<Theme> themes;
    if (!jeu.premier())
        return jeu.erreur().isEmpty() ? std::optional(themes) : std::nullopt;
    while (!jeu.fin() && (maximum < 0 || themes.size() < maximum)) {
        Theme t{jeu.valeur(champs_themes::theme).toString(), jeu.valeur(champs_themes::icone).toByteArray()};
        if (!jeu.erreur().isEmpty())
            return std::nullopt;
        themes << t;
        if (!jeu.suivant() && !jeu.erreur().isEmpty())
            return std::nullopt;
    }
    return themes;
}
