/*
 * Finds the file a page names, or lists the matching files, inside a sub-folder of the application
 * folder, with resoudre_nom doing each folder and file lookup. Both functions answer empty instead
 * of creating anything or reporting an error.
 */
#include "fichiers_page.h"

#include "base/resoudre_nom.h"
#include "texte/nom_fichier.h"
#include "texte/tri.h"

#include <QDir>
#include <QFileInfo>


QString fichier_de_page(const QString &dossier_appli, const QString &sous_dossier, const QString &nom)
{
    // The name is checked before any lookup, so a name such as "../x" never reaches resoudre_nom.
    if (!nom_sur_pour_fichier(nom) || nom.contains(QLatin1String("..")))
        return {};
    const QString dossier = resoudre_nom(dossier_appli, sous_dossier);
    if (dossier.isEmpty())
        return {};
    const QString chemin = resoudre_nom(dossier, nom);
    // A folder bearing the name also gives an empty string: only a regular file counts.
    return QFileInfo(chemin).isFile() ? chemin : QString();
}

QStringList fichiers_du_dossier(const QString &dossier_appli, const QString &sous_dossier, const QStringList &motifs)
{
    const QString dossier = resoudre_nom(dossier_appli, sous_dossier);
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        return {};
    QStringList noms;
    // A link to a device or a FIFO passes the Files filter: only regular files are pages' files.
    for (const QFileInfo &f : QDir(dossier).entryInfoList(motifs, QDir::Files | QDir::Readable | QDir::Hidden, QDir::NoSort))
        if (f.isFile())
            noms << f.fileName();
    // The listing is taken with NoSort, so trier_liste alone sets the order.
    trier_liste(noms);
    return noms;
}
