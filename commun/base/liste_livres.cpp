#include "liste_livres.h"

#include "texte/tri.h"

#include <QDir>

QStringList fichiers_livres(const QString &dossier)
{
    // A book the program may not read is listed all the same: choosing it gives
    // the warning of a damaged book rather than nothing at all.
    QStringList livres = QDir(dossier).entryList({QStringLiteral("*.bib")}, QDir::Files);
    trier_liste(livres);
    return livres;
}
