#pragma once

// The benchmarks' large dictionary: "DICO.MDB" of 50,000 words, one theme
// (/animaux/) of 5,000 words of which 500 have a picture, and "THEME.MDB"
// with that theme first.

#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/schemas.h"
#include "base/themes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>

constexpr int mots_banc = 50000;
constexpr int mots_theme_banc = 5000;
constexpr int images_theme_banc = 500;

// Replaces any dictionary and themes database of `dossier`; `mots` holds
// mots_banc words.
inline bool creer_dico_banc(const QString &dossier, const QStringList &mots)
{
    using namespace champs_dico;
    QFile::remove(QDir(dossier).filePath(nom_base_dico));
    QFile::remove(QDir(dossier).filePath(nom_base_themes));
    if (!creer_base(dossier + u'/' + nom_base_dico, SorteBase::dico)
        || !creer_base(dossier + u'/' + nom_base_themes, SorteBase::themes))
        return false;
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    const QByteArray icone = octets_png(image);
    // The theme's words spread over the whole table; one in ten has a picture.
    QList<QVariantMap> lignes;
    for (int i = 0; i < mots_banc; ++i) {
        const bool du_theme = i % (mots_banc / mots_theme_banc) == 0;
        QVariantMap l{{mot, mots.at(i)}, {determinant, QStringLiteral("le")},
                      {theme, du_theme ? QStringLiteral("/animaux/") : QStringLiteral("/divers/")}};
        if (du_theme && (i / (mots_banc / mots_theme_banc)) % (mots_theme_banc / images_theme_banc) == 0)
            l.insert(icone_integree, icone);
        lignes << l;
    }
    JeuEnregistrements dico;
    JeuEnregistrements themes;
    QList<QVariantMap> lignes_themes;
    for (const QString &t : {QStringLiteral("/animaux/"), QStringLiteral("/divers/")})
        lignes_themes << QVariantMap{{champs_themes::theme, t}, {champs_themes::icone, icone}};
    return dico.ouvrir(dossier + u'/' + nom_base_dico, table) && dico.ajouter_lot(lignes)
           && themes.ouvrir(dossier + u'/' + nom_base_themes, champs_themes::table)
           && themes.ajouter_lot(lignes_themes);
}
