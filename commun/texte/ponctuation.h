#pragma once

#include <QString>

// The spacing every stored page text gets: a run of spaces becomes one space,
// and a space is added after , ; . ! : ? unless the next character is one of
// them or a space. Only U+0020 counts as a space (tabs, line breaks and
// no-break spaces are kept as they are); no space is ever removed before a
// mark, nothing is added after the last character.
QString normaliser_ponctuation(const QString &texte);
