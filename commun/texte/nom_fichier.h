#pragma once

#include <QString>

// Whether a name typed by the teacher (pupil, group, book title) can become part
// of a file name and stay inside its folder: no "/" or "\", no control character,
// neither empty nor "." nor "..", and not longer than the file system allows.
bool nom_sur_pour_fichier(const QString &nom);

// What a screen shows when it refuses such a name.
extern const QString message_nom_interdit;
