#include "liste_livres.h"

#include "verrou_livre.h"
#include "texte/tri.h"

#include <QDir>

QStringList fichiers_livres(const QString &dossier)
{
    // Any letter case of the extension, hidden names too, and books the program
    // may not read: choosing one of those gives the damaged-book warning rather
    // than nothing at all, so no book can be missed.
    QStringList livres;
    const QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::Hidden);
    for (const QString &nom : noms) {
        if (est_livre(nom))
            livres << nom;
    }
    trier_liste(livres);
    return livres;
}
