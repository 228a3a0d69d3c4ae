#include "liste_livres.h"

#include "verrou_livre.h"
#include "texte/tri.h"

#include <QDir>

QStringList fichiers_livres(const QString &dossier)
{
    // Any letter case of the extension, hidden names too: every file a
    // program could open as a book is listed, so none can be missed.
    QStringList livres;
    const QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::Readable);
    for (const QString &nom : noms) {
        if (est_livre(nom))
            livres << nom;
    }
    trier_liste(livres);
    return livres;
}
