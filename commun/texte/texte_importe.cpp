#include "texte_importe.h"

#include "fichier_texte.h"

#include <QFile>

#include <sys/stat.h>

TexteImporte lire_fichier_texte(const QString &chemin, const BornesImport &bornes)
{
    TexteImporte resultat;
    // Only a regular file: a FIFO would hold the reader forever.
    struct stat etat;
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return resultat;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return resultat;
    const qint64 taille = fichier.size();
    if (taille > bornes.maxi) {
        resultat.issue = TexteImporte::Issue::trop_long;
        return resultat;
    }
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return resultat;
    resultat.texte = decoder_fichier_texte(octets);
    resultat.issue = taille < bornes.court ? TexteImporte::Issue::court : TexteImporte::Issue::lu;
    return resultat;
}
