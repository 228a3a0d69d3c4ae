#pragma once

// The screen's pointer, as the screens set it: an hourglass during longer work,
// the arrow again afterwards. Not a stack: the arrow undoes every hourglass,
// as a screen closed mid-work must not leave one behind.
void montrer_sablier();
void pointeur_normal();

