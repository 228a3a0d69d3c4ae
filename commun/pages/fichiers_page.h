#pragma once

#include <QString>

// The file a page names in a folder of the application folder ("images",
// "sons"): looked up there only, letter case ignored. Empty when the name is
// empty, could leave the folder (a separator, ".."), or names no file.
QString fichier_de_page(const QString &dossier_appli, const QString &sous_dossier, const QString &nom);
