// corpus, the book editor.
#include "demarrage_corpus.h"
#include "appli/dossier_appli.h"
#include "ui/programme.h"

#include <QTimer>

int main(int argc, char **argv)
{
    programme appli(argc, argv, QStringLiteral("corpus"), seconde_copie::annoncee);
    if (!appli.seule_copie())
        return 0;
    // "Quitter Editeur" ends the run at once, whatever window is open.
    Corpus corpus(calculer_dossier_appli(), [] { QCoreApplication::exit(0); });
    QTimer::singleShot(0, &corpus, [&corpus] { corpus.demarrer(); });
    return appli.executer();
}
