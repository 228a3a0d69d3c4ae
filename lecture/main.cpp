// Sorbel, the reading workshop.
#include "noyau/demarrage.h"
#include "ui/interface.h"

#include <QApplication>
#include <QLockFile>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Sorbel"));

    // A second copy ends at once, showing nothing.
    QLockFile *verrou = nullptr;
    if (!une_seule_instance(verrou))
        return 0;

    preparer_interface();
    demarrer_sorbel();
    const int code = app.exec();
    delete verrou;
    return code;
}
