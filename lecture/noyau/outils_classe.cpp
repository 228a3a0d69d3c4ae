/*
 * Loads the class screens' artwork resource only once.
 */
#include "outils_classe.h"

#include "ui/ressource_une_fois.h"

void charger_dessins_classe()
{
    RESSOURCE_UNE_FOIS(dessins_classe);
}
