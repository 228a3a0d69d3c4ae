#include "image_enregistrement.h"

#include "jeu_enregistrements.h"
#include "texte/lecture_bornee.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>

QImage decoder_image(const QByteArray &octets)
{
    if (octets.isEmpty())
        return {};
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    QImage meilleure;
    const int nombre = std::max(lecteur.imageCount(), 1);
    for (int i = 0; i < nombre; ++i) {
        if (i > 0 && !lecteur.jumpToImage(i))
            break;
        const QImage image = lecteur.read();
        if (!image.isNull()
            && qint64(image.width()) * image.height() > qint64(meilleure.width()) * meilleure.height())
            meilleure = image;
    }
    return meilleure;
}

QImage lire_image(const JeuEnregistrements &jeu, const QString &champ)
{
    const QVariant v = jeu.valeur(champ);
    if (v.typeId() != QMetaType::QByteArray)
        return {};
    return decoder_image(v.toByteArray());
}

bool ecrire_image(JeuEnregistrements &jeu, const QString &champ, const QByteArray &octets, QString *erreur)
{
    if (!octets.isEmpty() && decoder_image(octets).isNull()) {
        if (erreur)
            *erreur = QCoreApplication::translate("Base", "Ce fichier n'est pas une image lisible.");
        return false;
    }
    if (jeu.ecrire(champ, octets.isEmpty() ? QVariant() : QVariant(octets)))
        return true;
    if (erreur)
        *erreur = jeu.erreur();
    return false;
}

QImage lire_fichier_image(const QString &chemin)
{
    const std::optional<QByteArray> octets = lire_octets_fichier(chemin, taille_image_max);
    if (!octets)
        return {};
    QBuffer tampon;
    tampon.setData(*octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    lecteur.setAutoTransform(true);
    return lecteur.read();
}

QByteArray octets_png(const QImage &image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}
