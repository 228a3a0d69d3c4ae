#include "sauvegarde_texte.h"

#include "etat_gravon.h"
#include "base/jeu_enregistrements.h"
#include "base/livre.h"
#include "base/schemas.h"
#include "texte/ponctuation.h"
#include "texte_eleve/texte_eleve.h"

namespace {

bool echec(JeuEnregistrements &data, EtatGravon &etat)
{
    data.annuler();
    data.premier();
    etat.page_courante = 1;
    return false;
}

} // namespace

QString texte_a_sauver(const QStringList &legendes)
{
    QString texte;
    for (const QString &l : legendes) {
        if (l != legende_blanche)
            texte += l;
    }
    return texte;
}

bool ajouter_page(JeuEnregistrements &data, EtatGravon &etat, const QString &texte)
{
    const QString r = normaliser_ponctuation(texte);
    // A book whose only page is empty gets its text there (as the chooser has
    // just read it).
    const bool remplir = data.nombre() == 1 && data.premier() && texte_page(data).isEmpty();
    if (!remplir && !data.ajouter())
        return echec(data, etat);
    if (!data.ecrire(champs_livre::texte, r) || !data.mettre_a_jour())
        return echec(data, etat);
    if (!remplir)
        data.rafraichir();
    data.dernier();
    etat.nb_pages = data.nombre();
    etat.page_courante = etat.nb_pages;
    return true;
}
