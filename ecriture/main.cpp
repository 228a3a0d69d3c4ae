// Gravon, the writing workshop.
#include "noyau/demarrage.h"
#include "ui/programme.h"

int main(int argc, char **argv)
{
    // Sorbel may run beside it: each program has its own lock.
    programme appli(argc, argv, QStringLiteral("Gravon"));
    if (!appli.seule_copie())
        return 0;
    const auto gravon = demarrer_gravon();
    return appli.executer();
}
