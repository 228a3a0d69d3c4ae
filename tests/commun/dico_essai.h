#pragma once

// A small "DICO.MDB" in a fresh folder, for the tests of the screens that read
// the dictionary, and its fields read back as stored.

#include "base/champs_dico.h"
#include "base/dico.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

// False when the file cannot be made.
inline bool creer_dico(const QString &dossier, const QList<MotDico> &mots)
{
    if (!creer_base(dossier + u'/' + nom_base_dico, SorteBase::dico))
        return false;
    Dictionnaire dico;
    return dico.ouvrir(dossier) && dico.ajouter_mots(mots);
}

// One field of every record, in record order, as a fresh record set reads it:
// what the file holds, an empty text told from none.
inline QVariantList colonne_dico(const QString &dossier, const QString &champ)
{
    JeuEnregistrements jeu;
    QVariantList valeurs;
    if (!jeu.ouvrir(dossier + u'/' + nom_base_dico, champs_dico::table))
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
