#pragma once

#include "noyau/table_exercices.h"

// The exercise page's buttons with the screens Sorbel has for them.
QList<LigneExercice> exercices_sorbel();
