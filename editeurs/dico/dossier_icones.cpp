#include "dossier_icones.h"

#include "texte/tri.h"

#include <QDir>
#include <QFileInfo>

DossierIcones lire_dossier_icones(const QString &chemin)
{
    DossierIcones d;
    d.chemin = QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
    for (QDir parcours(d.chemin);;) {
        d.ancetres.prepend(parcours.absolutePath());
        if (parcours.isRoot() || !parcours.cdUp())
            break;
    }
    const QDir dossier(d.chemin);
    d.sous_dossiers = dossier.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    trier_liste(d.sous_dossiers);
    // A link to a device or a FIFO passes the Files filter: only regular files are icons.
    for (const QFileInfo &f : dossier.entryInfoList(QDir::Files))
        if (f.isFile() && f.suffix().compare(u"ico", Qt::CaseInsensitive) == 0)
            d.icones << f.fileName();
    trier_liste(d.icones);
    return d;
}
