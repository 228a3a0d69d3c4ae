#include "outils_classe.h"

#include <QtGlobal>

void charger_dessins_classe()
{
    // Resources of a static library are only registered when asked for.
    static bool charge = false;
    if (!charge) {
        Q_INIT_RESOURCE(dessins_classe);
        charge = true;
    }
}
