// Opening the sentence-without-spaces and rebuilding screens on a page of 300
// words: from the opener their buttons call to the screen drawn on screen.
// Prints the median and the 90th percentile. Run on an X server.
#include "application_banc.h"
#include "livres_banc.h"
#include "outils_bench.h"

#include "exercices_texte/Wespaces.h"
#include "exercices_texte/recons.h"
#include "noyau/etat_sorbel.h"

#include <QApplication>

int main(int argc, char **argv)
{
    application_banc banc(argc, argv);
    if (!banc.prete())
        return 1;
    EtatSorbel etat;
    const QString texte = page(300, 0);
    const TexteExercice texte_page = texte_exercice_de(texte);
    rapport("ouverture de la phrase sans espaces, jusqu'à l'écran dessiné",
            mesurer_ouvertures<Wespaces>(25, [&] { ouvrir_Wespaces(etat, texte_page, nullptr); }), -1);
    rapport("ouverture de la reconstitution, jusqu'à l'écran dessiné",
            mesurer_ouvertures<recons>(25, [&] { ouvrir_recons(etat, texte_page, nullptr); }), -1);
    return fin_du_banc();
}
