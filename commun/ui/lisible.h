#pragma once

class QWidget;

// A disabled control drawn in the colours it has when enabled: it takes no
// click and no typing, yet what it shows reads as well as while it is edited.
// Call it once the control's own colours are set.
void lisible_inactif(QWidget &controle);
