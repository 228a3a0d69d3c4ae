#pragma once

// Once per program, right after the QApplication: French translations of Qt's
// own dialogs, French locale, the font names the screens use, what the
// windows shown over another tell the window manager, and what a screen
// reader sees.
void preparer_interface();
