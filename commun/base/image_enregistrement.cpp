#include "image_enregistrement.h"

#include "jeu_enregistrements.h"
#include "texte/lecture_bornee.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>
#include <functional>

namespace {

// The format that the first bytes name, for the usual kinds of picture: told
// it, the reader goes straight to its decoder instead of loading every picture
// plug-in to ask each. Empty for the others, which the reader guesses.
QByteArray format_signe(const QByteArray &octets)
{
    if (octets.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (octets.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    if (octets.startsWith("GIF87a") || octets.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    return {};
}

// What `lire` reads of the bytes, through a reader told their format; guessed
// again when the bytes only look like that format.
QImage lire_octets(const QByteArray &octets, const std::function<QImage(QImageReader &)> &lire)
{
    const QByteArray format = format_signe(octets);
    for (const QByteArray &essai : {format, QByteArray()}) {
        QBuffer tampon;
        tampon.setData(octets);
        tampon.open(QIODevice::ReadOnly);
        QImageReader lecteur(&tampon, essai);
        const QImage image = lire(lecteur);
        if (!image.isNull() || essai.isEmpty())
            return image;
    }
    return {};
}

} // namespace

QImage decoder_image(const QByteArray &octets)
{
    if (octets.isEmpty())
        return {};
    return lire_octets(octets, [](QImageReader &lecteur) {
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
    });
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
    return lire_octets(*octets, [](QImageReader &lecteur) {
        lecteur.setAutoTransform(true);
        return lecteur.read();
    });
}

QByteArray octets_png(const QImage &image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}
