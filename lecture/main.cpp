// Sorbel, the reading workshop.
#include "exercices_sorbel.h"
#include "noyau/demarrage.h"
#include "ui/programme.h"

int main(int argc, char **argv)
{
    programme appli(argc, argv, QStringLiteral("Sorbel"));
    // A second copy exits at once with status 0.
    if (!appli.seule_copie())
        return 0;
    // Held in a local so that it lasts while executer runs the event loop.
    const auto sorbel = demarrer_sorbel(exercices_sorbel());
    return appli.executer();
}
