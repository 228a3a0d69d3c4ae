#pragma once

// Once per program, right after the QApplication: French translations of Qt's
// own dialogs, French locale, and the font names the screens use.
void preparer_interface();
