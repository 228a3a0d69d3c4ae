#pragma once

// Closes speech and ends the program at once: the reading screen's quit picture,
// its window closed, and the book chooser's way out.
void quitter_programme();
