#pragma once

#include "branchements_gravon.h"
#include "etat_gravon.h"

#include <QString>

#include <memory>

class intro;
namespace gravon { class Form1; }

// A running writing workshop: its state, its splash and its main screen, owned
// together for the whole run.
struct Gravon {
    Gravon();
    ~Gravon();

    EtatGravon etat;
    std::unique_ptr<intro> splash;
    std::unique_ptr<gravon::Form1> ecran;
};

// The splash's load: version shown, application folder (the program's, or
// `dossier_programme` when given: tests start the screens in-process on a copy
// of the demo folder), the main screen built with `branchements` (what tests
// put in place of its own parts), loaded with the splash shown, the teacher
// password code read. The splash's OK shows the screen, then the chooser.
std::unique_ptr<Gravon> demarrer_gravon(const QString &dossier_programme = {},
                                        branchements_gravon branchements = {});
