#pragma once

#include <QString>
#include <QtGlobal>

// What every program of the suite knows for its whole run: where its data lie
// and the teacher password's code. Each program's own state extends it; start-up
// owns that state and hands it to the screens it opens.
struct EtatAppli {
    QString dossier_appli;   // application folder, ends with "/"
    qint32 code_maitre = 0;  // code of the stored teacher password
    QString code_saisi;      // code of the password last typed, as decimal text
};
