// dico, the dictionary editor.
#include "dico/form1.h"

#include "appli/dossier_appli.h"
#include "appli/etat_appli.h"
#include "ui/programme.h"

int main(int argc, char **argv)
{
    programme appli(argc, argv, QStringLiteral("dico"), seconde_copie::annoncee);
    // A second running copy exits here with status 0, before any window is made.
    if (!appli.seule_copie())
        return 0;
    EtatAppli etat;
    etat.dossier_appli = calculer_dossier_appli();
    dico::Form1 fenetre(etat);
    fenetre.montrer_et_demarrer();
    return appli.executer();
}
