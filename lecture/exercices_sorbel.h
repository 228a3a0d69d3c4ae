#pragma once

#include "noyau/table_exercices.h"

// The exercise page's buttons, left to right, each with the screen it opens:
// the one table of Sorbel's exercises.
QList<LigneExercice> exercices_sorbel();
