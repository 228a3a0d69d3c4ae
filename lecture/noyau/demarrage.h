#pragma once

#include "etat_sorbel.h"

#include <QList>
#include <QString>

#include <memory>

class Form1;
class intro;

// A running reading workshop: its state, its splash and its reading screen,
// owned together for the whole run.
struct Sorbel {
    Sorbel();
    ~Sorbel();

    EtatSorbel etat;
    std::unique_ptr<intro> splash;
    std::unique_ptr<Form1> lecture;
};

// The splash's load: version shown, application folder (the folder of the
// program file, or `dossier_programme` when given: tests start the screens
// in-process on a copy of the demo folder), the reading screen loaded with the
// splash shown, the teacher password code read again.
std::unique_ptr<Sorbel> demarrer_sorbel(const QList<LigneExercice> &exercices,
                                        const QString &dossier_programme = {});
