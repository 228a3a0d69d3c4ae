// dico, the dictionary editor.
#include "dico/form1.h"

#include "appli/dossier_appli.h"
#include "appli/etat_appli.h"
#include "appli/une_seule_instance.h"
#include "ui/interface.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("dico"));

    // A second copy ends at once, showing nothing.
    const auto verrou = une_seule_instance(QStringLiteral("dico"));
    if (!verrou)
        return 0;

    preparer_interface();
    const EtatAppli etat{calculer_dossier_appli()};
    dico::Form1 fenetre(etat);
    fenetre.demarrer();
    fenetre.show();
    return app.exec();
}
