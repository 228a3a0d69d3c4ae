#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The text sources of the demo data (UTF-8, kept in the repository).
//
// A book (livres/<titre>.txt): a page starts with a line "==" followed by its
// settings, image=<picture in "images">, fond=<setting of the picture>,
// emoji=<emojis of the picture, joined by ","; "^" before one puts it in the sky>, son=<page sound in "sons">;
// the lines after it, up to the next page, are the page's text.
//
// The dictionary (dico.txt): mot;article;themes;frequency;emoji;mark, and the
// themes (themes.txt): theme;emoji. Lines starting with "#" are comments.

struct PageDemo
{
    QString texte;  // lines joined by CR LF
    QString image, fond, son;
    QStringList emojis;
};

struct MotDemo
{
    QString mot, determinant, theme;
    QVariant categorie;  // the frequency; invalid when the source leaves it empty
    QString emoji, mot_marque;
};

struct ThemeDemo
{
    QString theme, emoji;
};

std::optional<QList<PageDemo>> lire_pages_demo(const QString &chemin, QString *erreur);
std::optional<QList<MotDemo>> lire_mots_demo(const QString &chemin, QString *erreur);
std::optional<QList<ThemeDemo>> lire_themes_demo(const QString &chemin, QString *erreur);
