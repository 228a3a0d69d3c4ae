#pragma once

#include <QString>

// Removes from `dossier` what the suite's own writes left when they were
// killed before their end, once older than any such write lasts: temporary
// copies of the template, temporary files of whole-file writes and the
// engine's super-journals of merges that no journal still needs. A start-up
// task; a write running now elsewhere is left alone. The number of files removed.
int nettoyer_restes(const QString &dossier);
