/*
 * Closes speech, then asks the application's event loop to exit.
 */
#include "quitter.h"

#include "parole/parole.h"

#include <QCoreApplication>

void quitter_programme()
{
    fermer_parole();
    QCoreApplication::exit(0);
}
