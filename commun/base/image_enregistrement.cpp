#include "image_enregistrement.h"

#include "jeu_enregistrements.h"

#include <QBuffer>
#include <QCoreApplication>

QImage lire_image(const JeuEnregistrements &jeu, const QString &champ)
{
    const QVariant v = jeu.valeur(champ);
    if (v.typeId() != QMetaType::QByteArray)
        return {};
    return QImage::fromData(v.toByteArray());
}

bool ecrire_image(JeuEnregistrements &jeu, const QString &champ, const QByteArray &octets, QString *erreur)
{
    if (!octets.isEmpty() && QImage::fromData(octets).isNull()) {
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

QByteArray octets_png(const QImage &image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}
