#pragma once

#include <QString>
#include <QStringList>

// The file a page names in a folder of the application folder ("images",
// "sons"): looked up there only, letter case ignored. Empty when the name is
// empty, could leave the folder (a separator, ".."), or names no file.
QString fichier_de_page(const QString &dossier_appli, const QString &sous_dossier, const QString &nom);

// The files of that folder whose names match one of `motifs` ("*.jpg"),
// letter case ignored, sorted as a file list shows them. Nothing when the
// folder is missing: no folder is created.
QStringList fichiers_du_dossier(const QString &dossier_appli, const QString &sous_dossier, const QStringList &motifs);
