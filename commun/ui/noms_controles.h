#pragma once

#include <initializer_list>

class QObject;

// Controls keep the names the screens give them as object names, so that a
// test (or any other tool) finds them with findChild while the members stay private.
struct NomControle {
    QObject *controle;
    const char *nom;
};
void nommer(std::initializer_list<NomControle> controles);
