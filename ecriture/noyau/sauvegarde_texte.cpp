#include "sauvegarde_texte.h"

#include "base/livre.h"
#include "texte/ponctuation.h"
#include "texte_eleve/texte_eleve.h"

QString texte_a_sauver(const QStringList &legendes)
{
    QString texte;
    for (const QString &l : legendes) {
        if (l != legende_blanche)
            texte += l;
    }
    return texte;
}

bool ajouter_page(Livre &livre, const QString &texte)
{
    const QString r = normaliser_ponctuation(texte);
    // A book whose only page is empty (older templates left one) gets its
    // text there, as the chooser has just read it.
    const bool remplir = livre.nb_pages() == 1 && livre.page(1).texte.isEmpty();
    return remplir ? livre.remplacer_texte(1, r) : livre.ajouter_page(r);
}
