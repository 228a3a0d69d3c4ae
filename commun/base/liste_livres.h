#pragma once

#include <QString>
#include <QStringList>

// Book files of a folder (names ending in ".bib", any letter case, hidden
// names included), in the suite's list order.
QStringList fichiers_livres(const QString &dossier);
