#pragma once

#include <QString>

// The same text as texte.toUpper() (the full mapping: "ß" becomes "SS"),
// several times quicker on long texts: the upper case of each character is
// looked up once a run and kept. For texts read whole, such as a book's pages.
QString majuscules(const QString &texte);
