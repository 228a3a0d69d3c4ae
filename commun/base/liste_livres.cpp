#include "liste_livres.h"

#include "texte/tri.h"

#include <QDir>

QStringList fichiers_livres(const QString &dossier)
{
    QStringList livres = QDir(dossier).entryList({QStringLiteral("*.bib")}, QDir::Files | QDir::Readable);
    trier_liste(livres);
    return livres;
}
