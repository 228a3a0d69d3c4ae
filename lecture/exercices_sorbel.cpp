#include "exercices_sorbel.h"

#include "exercices_texte/closure.h"
#include "exercices_texte/closureB.h"
#include "exercices_mots/mot_mel.h"
#include "exercices_mots/ph_mel.h"
#include "exercices_texte/eclairs.h"
#include "exercices_texte/Wespaces.h"
#include "exercices_texte/defile.h"
#include "exercices_mots/mem_ico.h"

#include <cstring>

QList<LigneExercice> exercices_sorbel()
{
    QList<LigneExercice> table = boutons_exercices();
    auto brancher = [&table](const char *controle, void (*ouvrir)(EtatSorbel &, QWidget *)) {
        for (LigneExercice &ligne : table)
            if (std::strcmp(ligne.controle, controle) == 0)
                ligne.ouvrir = ouvrir;
    };
    brancher("picture1", ouvrir_closure);
    brancher("picture2", ouvrir_closureB);
    brancher("picture4", ouvrir_ph_mel);
    brancher("picture7", ouvrir_mot_mel);
    brancher("picture5", ouvrir_Wespaces);
    brancher("Image5", ouvrir_eclairs);
    brancher("Image10", ouvrir_defile);
    brancher("picture6", ouvrir_mem_ico);
    return table;
}
