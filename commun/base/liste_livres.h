#pragma once

#include <QString>
#include <QStringList>

// Book files (".bib") of a folder, in the suite's list order.
QStringList fichiers_livres(const QString &dossier);
