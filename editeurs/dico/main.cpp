// dico, the dictionary editor.
#include "form1.h"

#include "base/dossier_appli.h"
#include "ui/interface.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("dico"));
    preparer_interface();
    dico::Form1 fenetre(calculer_dossier_appli());
    fenetre.demarrer();
    fenetre.show();
    return app.exec();
}
