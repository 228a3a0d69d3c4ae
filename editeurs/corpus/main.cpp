// corpus, the book editor.
#include "demarrage_corpus.h"
#include "appli/dossier_appli.h"
#include "appli/une_seule_instance.h"
#include "ui/interface.h"

#include <QApplication>
#include <QLockFile>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("corpus"));

    const auto verrou = une_seule_instance(QStringLiteral("corpus"));
    if (!verrou)
        return 0;

    preparer_interface();
    // "Quitter Editeur" ends the run at once, whatever window is open.
    Corpus corpus(calculer_dossier_appli(), [] { QCoreApplication::exit(0); });
    QTimer::singleShot(0, &corpus, [&corpus] { corpus.demarrer(); });
    return app.exec();
}
