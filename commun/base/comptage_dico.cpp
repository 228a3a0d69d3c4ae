/*
 * Filters a text's tokens down to its words and counts them into the application folder's
 * dictionary, passing back the dictionary's error on failure.
 */
#include "comptage_dico.h"

#include "dico.h"
#include "texte/decoupage.h"
#include "texte/espaces.h"

QStringList mots_a_compter(const QStringList &jetons)
{
    QStringList mots;
    for (const QString &jeton : jetons) {
        const QString mot = sans_espaces_autour(jeton);
        if (!mot.isEmpty() && est_caractere_mot(mot.front()))
            mots << mot;
    }
    return mots;
}

bool compter_mots_dico(const QString &dossier_appli, const QStringList &jetons, QString *erreur)
{
    Dictionnaire dico;
    // Counting runs only when opening succeeded.
    const bool ok = dico.ouvrir(dossier_appli) && dico.compter(mots_a_compter(jetons));
    if (!ok && erreur)
        *erreur = dico.erreur();
    return ok;
}
