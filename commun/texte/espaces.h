#pragma once

#include <QString>

// The text without its leading and trailing spaces (U+0020 only: a no-break
// space is part of the text, unlike QString::trimmed()).
QString sans_espaces_autour(const QString &texte);
