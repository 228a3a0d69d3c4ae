#pragma once

#include <QString>

// Folder of the running program, ending with "/": every program finds its data there.
QString calculer_dossier_appli();

// The application folder for a program folder as the system gives it
// (no trailing separator except for the root "/").
QString dossier_appli_depuis(const QString &dossier_programme);
