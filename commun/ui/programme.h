#pragma once

#include "appli/une_seule_instance.h"

#include <QApplication>

#include <memory>
#include <thread>

// What a second copy of a program does before it ends: a workshop shows
// nothing; an editor says that the program is already open.
enum class seconde_copie { muette, annoncee };

// What every program of the suite does before its first window: the session
// bus it uses, the application, one copy per program (a second copy ends at
// once, as `seconde` says), the French interface and the font names. The system's font
// configuration is read on a thread of its own while the application connects
// to the display, so that the first window's text waits for what is left of it
// only.
class programme
{
public:
    programme(int &argc, char **argv, const QString &nom, seconde_copie seconde = seconde_copie::muette);
    ~programme();

    // False in a second copy of the program: main returns at once.
    bool seule_copie() const { return verrou_ != nullptr; }
    int executer() { return QApplication::exec(); }

private:
    bool bus_choisi_;       // set first, before any thread or connection starts
    std::jthread polices_;  // started before the application connects to the display
    QApplication application_;
    std::unique_ptr<VerrouInstance> verrou_;
};
