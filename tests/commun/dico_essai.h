#pragma once

// A small "DICO.MDB" in a fresh folder, for the tests of the screens that read
// the dictionary.

#include "base/dico.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

struct MotEssai
{
    QString mot;
    QString determinant = {};
    QString theme = {};
    QVariant categorie = {};
    QString marque = {};
    QByteArray icone = {};
};

// False when the file cannot be made.
inline bool creer_dico(const QString &dossier, const QList<MotEssai> &mots)
{
    using namespace champs_dico;
    const QString chemin = dossier + u'/' + nom_base_dico;
    if (!creer_base(chemin, SorteBase::dico))
        return false;
    QList<QVariantMap> lignes;
    for (const MotEssai &m : mots) {
        QVariantMap l{{mot, m.mot}};
        if (!m.determinant.isEmpty())
            l.insert(determinant, m.determinant);
        if (!m.theme.isEmpty())
            l.insert(theme, m.theme);
        if (m.categorie.isValid())
            l.insert(categorie, m.categorie);
        if (!m.marque.isEmpty())
            l.insert(mot_marque, m.marque);
        if (!m.icone.isEmpty())
            l.insert(icone_integree, m.icone);
        lignes << l;
    }
    JeuEnregistrements jeu;
    return jeu.ouvrir(chemin, table) && jeu.ajouter_lot(lignes);
}

// One field of every record, in record order, as a fresh record set reads it.
inline QVariantList colonne_dico(const QString &dossier, const QString &champ)
{
    JeuEnregistrements jeu;
    QVariantList valeurs;
    if (!ouvrir_dico(jeu, dossier))
        return {QStringLiteral("<erreur>")};
    for (bool ok = jeu.premier(); ok; ok = jeu.suivant())
        valeurs << jeu.valeur(champ);
    return valeurs;
}

inline QStringList mots_dico(const QString &dossier)
{
    QStringList mots;
    for (const QVariant &v : colonne_dico(dossier, champs_dico::mot))
        mots << v.toString();
    return mots;
}

// The bytes of an icon file holding one square picture per size, in that order.
inline QByteArray icone_ico(const QList<int> &tailles, QColor couleur = Qt::red)
{
    QList<QByteArray> images;
    for (int t : tailles) {
        QImage image(t, t, QImage::Format_ARGB32);
        image.fill(couleur);
        QByteArray ico;
        QBuffer tampon(&ico);
        tampon.open(QIODevice::WriteOnly);
        if (!image.save(&tampon, "ICO"))
            return {};
        images << ico;
    }
    // Header, one entry of 16 bytes per picture, then the pictures.
    QByteArray sortie;
    QDataStream flux(&sortie, QIODevice::WriteOnly);
    flux.setByteOrder(QDataStream::LittleEndian);
    flux << quint16(0) << quint16(1) << quint16(images.size());
    quint32 decalage = 6 + 16 * quint32(images.size());
    QByteArray donnees;
    for (const QByteArray &ico : images) {
        const QByteArray entree = ico.mid(6, 16);
        const QByteArray image = ico.mid(int(qFromLittleEndian<quint32>(entree.constData() + 12)));
        flux.writeRawData(entree.constData(), 8);
        flux << quint32(image.size()) << decalage;
        decalage += quint32(image.size());
        donnees += image;
    }
    flux.writeRawData(donnees.constData(), int(donnees.size()));
    return sortie;
}
