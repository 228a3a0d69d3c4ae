/*
 * Decides whether the chooser accepts a book by opening it in a throwaway Livre: an unreadable
 * book is refused with the Livre's error, an empty one only in read mode. Also derives the list
 * and button captions from a file name.
 */
#include "choix_livres.h"

#include "base/livre.h"

accueil_livre examiner_livre(const QString &chemin, but_choix but, QString *raison)
{
    Livre essai;
    if (!essai.ouvrir(chemin)) {
        if (raison)
            *raison = essai.erreur();
        return accueil_livre::illisible;
    }
    if (but == but_choix::lire && essai.vide())
        return accueil_livre::vide;
    return accueil_livre::accepte;
}

bool livre_acceptable_parmi(const QString &dossier_appli, const QStringList &fichiers, but_choix but)
{
    for (const QString &f : fichiers)
        if (examiner_livre(dossier_appli + f, but) == accueil_livre::accepte)
            return true;
    return false;
}

QString titre_liste(const QString &fichier)
{
    // Drops the extension: "Conte.txt" (9 characters) gives "Conte".
    return fichier.left(fichier.size() - 4);
}

QString legende_bouton_livre(const QString &fichier)
{
    return titre_livre(fichier).left(10);
}
