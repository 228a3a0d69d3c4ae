#pragma once

#include <QString>

// Text that comes from outside (a file, a paste) may hold a letter and its
// accent as two characters, "e" followed by U+0301, as text copied from a PDF
// or written on some systems does. The suite keeps every text composed (NFC):
// "é" is one character, so it is counted as one letter, cut into words whole
// and written in Windows-1252.
QString texte_compose(const QString &texte);
