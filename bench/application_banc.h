#pragma once

#include "ui/programme.h"

#include <QString>

// The one start of every benchmark that shows a screen: started as the
// programs of the suite start (`programme`: the French interface, the font
// names, the fonts read beside the connection to the display), so that time
// and memory figures are a program's, and only on an X server (see
// sur_serveur_x). The one-copy lock is the benchmark's own, so that a program
// of the suite left open does not stop it; the application takes the name of
// the program the benchmark stands for, when it stands for one.
class application_banc
{
public:
    application_banc(int &argc, char **argv, const QString &programme_imite = {});

    // False offscreen or in a second copy of the same benchmark: main returns 1.
    bool prete() const { return prete_; }

private:
    programme programme_;
    bool prete_ = false;
};
