#pragma once

#include <QtGlobal>

#include <functional>

// Holds the calling handler until `fini` answers true or `max_ms` have passed,
// on a clock that never goes back. The screen repaints and timers run; clicks
// and keys that arrive meanwhile are kept and handled after the wait, never dropped.
void attendre_jusqu_a(const std::function<bool()> &fini, qint64 max_ms);

void attendre_ms(int millisecondes);
