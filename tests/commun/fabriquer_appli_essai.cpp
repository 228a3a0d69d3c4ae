// Builds the test application folder in the given folder (to look at the screens by hand).
#include "appli_essai.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    QTextStream(stdout) << creer_appli_essai(QString::fromLocal8Bit(argv[1])) << '\n';
    return 0;
}
