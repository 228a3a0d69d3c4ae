#pragma once


#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JeuEnregistrements;

// The themes: "THEME.MDB", one record per theme, its name "/name/" and its
// picture. Read only by the programs.
inline const QString nom_base_themes = QStringLiteral("THEME.MDB");
// What every program says when it cannot open the themes.
inline const QString message_themes_absents =
    QStringLiteral("Le fichier des thèmes THEME.MDB est introuvable ou illisible!");

struct Theme
{
    QString theme = {};     // with its slashes
    QByteArray icone = {};  // image file bytes; empty for none
    bool operator==(const Theme &) const = default;
};

// The one door to the themes: the reading workshop's theme chooser, the
// writing workshop's themes grid, the dictionary editor and its extraction.
class BaseThemes
{
public:
    BaseThemes();
    ~BaseThemes();
    bool ouvrir(const QString &dossier_appli);
    void fermer();
    bool ouverte() const;
    QString erreur() const;
    // The first `maximum` themes (all when negative) in record order; nothing
    // on a failure or when the file is not open.
    std::optional<QList<Theme>> lire(int maximum = -1);
    // Themes added after the last in one write: files made whole.
    bool ajouter(const QList<Theme> &themes);

private:
    const std::unique_ptr<JeuEnregistrements> jeu_;
};
