// Gravon, the writing workshop.
#include "appli/une_seule_instance.h"
#include "noyau/demarrage.h"
#include "ui/interface.h"

#include <QApplication>
#include <QLockFile>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Gravon"));

    // A second copy ends at once, showing nothing; Sorbel may run beside it.
    const auto verrou = une_seule_instance(QStringLiteral("Gravon"));
    if (!verrou)
        return 0;

    preparer_interface();
    const auto gravon = demarrer_gravon();
    return app.exec();
}
