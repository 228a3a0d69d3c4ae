#pragma once

#include <QtGlobal>

// Pictures compiled into a static library are only registered when asked for:
// the screen that needs them registers them here, the first time only. Used
// outside any namespace, where the resource's own registering function lives.
#define RESSOURCE_UNE_FOIS(nom)                             \
    do {                                                    \
        static const bool enregistree = [] {                \
            Q_INIT_RESOURCE(nom);                           \
            return true;                                    \
        }();                                                \
        Q_UNUSED(enregistree);                              \
    } while (false)
