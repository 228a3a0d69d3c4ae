/*
 * Reads and appends theme records through a JeuEnregistrements it owns, opened on THEME.MDB in the
 * application folder with the themes table's fields. A read walks the records from the first,
 * stopping at the end or at `maximum`, and any error the set reports turns the whole read into
 * nothing.
 */
#include "themes.h"

#include "champs_dico.h"
#include "jeu_enregistrements.h"

#include <QDir>

BaseThemes::BaseThemes() : jeu_(std::make_unique<JeuEnregistrements>()) {}

BaseThemes::~BaseThemes() = default;

void BaseThemes::fermer()
{
    jeu_->fermer();
}

bool BaseThemes::ouverte() const
{
    return jeu_->est_ouvert();
}

QString BaseThemes::erreur() const
{
    return jeu_->erreur();
}

bool BaseThemes::ouvrir(const QString &dossier_appli)
{
    return jeu_->ouvrir(QDir(dossier_appli).filePath(nom_base_themes), champs_themes::table);
}

std::optional<QList<Theme>> BaseThemes::lire(int maximum)
{
    QList<Theme> themes;
    // No first record and no error is an empty file: an empty list, not a failure.
    if (!jeu_->premier())
        return jeu_->erreur().isEmpty() ? std::optional(themes) : std::nullopt;
    while (!jeu_->fin() && (maximum < 0 || themes.size() < maximum)) {
        Theme t{jeu_->valeur(champs_themes::theme).toString(), jeu_->valeur(champs_themes::icone).toByteArray()};
        if (!jeu_->erreur().isEmpty())
            return std::nullopt;
        themes << t;
        if (!jeu_->suivant() && !jeu_->erreur().isEmpty())
            return std::nullopt;
    }
    return themes;
}

bool BaseThemes::ajouter(const QList<Theme> &themes)
{
    QList<QVariantMap> lignes;
    lignes.reserve(themes.size());
    for (const Theme &t : themes) {
        QVariantMap l{{champs_themes::theme, t.theme}};
        // An empty picture is left out of the row rather than given as empty bytes.
        if (!t.icone.isEmpty())
            l.insert(champs_themes::icone, t.icone);
        lignes << l;
    }
    return jeu_->ajouter_lot(lignes);
}
