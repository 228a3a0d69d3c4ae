#pragma once

// The benchmarks' large dictionary: "DICO.MDB" of 50,000 words, one theme
// (/animaux/) of 5,000 words of which 500 have a picture, and "THEME.MDB"
// with that theme first. Its pictures are the demo dictionary's.

#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/schemas.h"
#include "base/themes.h"

#include "outils_bench.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>

// The soonest a pupil reaches the dictation or the theme chooser once
// Sorbel's splash is shown (its OK, a book chosen, the exercise page): the
// benches that start as Sorbel does, its dictionary made ready apart, let the
// program run that long before they time them.
constexpr int avance_dico_banc_ms = 1000;

constexpr int mots_banc = 50000;
constexpr int mots_theme_banc = 5000;
constexpr int images_theme_banc = 500;

// The pictures of the demo dictionary, about 1.5 KB each: the bench
// dictionaries carry pictures of the size the program meets.
inline const QList<QByteArray> &images_demo()
{
    static const QList<QByteArray> images = [] {
        QList<QByteArray> l;
        Dictionnaire demo;
        if (demo.ouvrir(QStringLiteral(DOSSIER_APPLI_DEMO)))
            for (const QString &m : demo.mots_avec_image().value_or(QStringList()))
                if (const std::optional<MotDico> trouve = demo.chercher(m))
                    l << trouve->icone_integree;
        if (l.isEmpty()) {
            std::printf("pas d'images dans le dictionnaire de démonstration\n");
            std::exit(3);
        }
        return l;
    }();
    return images;
}

// The i-th picture of the demo dictionary, round and round.
inline const QByteArray &image_demo(int i)
{
    return images_demo().at(i % images_demo().size());
}

// Replaces any dictionary and themes database of `dossier`; `mots` holds
// mots_banc words.
inline bool creer_dico_banc(const QString &dossier, const QStringList &mots)
{
    QFile::remove(QDir(dossier).filePath(nom_base_dico));
    QFile::remove(QDir(dossier).filePath(nom_base_themes));
    if (!creer_base(dossier + u'/' + nom_base_dico, SorteBase::dico)
        || !creer_base(dossier + u'/' + nom_base_themes, SorteBase::themes))
        return false;
    // The theme's words spread over the whole table; one in ten has a picture.
    QList<MotDico> lignes;
    for (int i = 0; i < mots_banc; ++i) {
        const bool du_theme = i % (mots_banc / mots_theme_banc) == 0;
        MotDico m{mots.at(i), QStringLiteral("le"), du_theme ? QStringLiteral("/animaux/") : QStringLiteral("/divers/")};
        if (du_theme && (i / (mots_banc / mots_theme_banc)) % (mots_theme_banc / images_theme_banc) == 0)
            m.icone_integree = image_demo(i);
        lignes << m;
    }
    Dictionnaire dico;
    BaseThemes themes;
    QList<Theme> lignes_themes;
    for (const QString &t : {QStringLiteral("/animaux/"), QStringLiteral("/divers/")})
        lignes_themes << Theme{t, image_demo(int(lignes_themes.size()))};
    return dico.ouvrir(dossier) && dico.ajouter_mots(lignes) && themes.ouvrir(dossier)
           && themes.ajouter(lignes_themes);
}
