// Sorbel, the reading workshop.
#include "exercices_sorbel.h"
#include "appli/une_seule_instance.h"
#include "noyau/demarrage.h"
#include "ui/interface.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Sorbel"));

    // A second copy ends at once, showing nothing.
    const auto verrou = une_seule_instance(QStringLiteral("Sorbel"));
    if (!verrou)
        return 0;

    preparer_interface();
    const auto sorbel = demarrer_sorbel(exercices_sorbel());
    return app.exec();
}
