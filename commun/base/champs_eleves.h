#pragma once

#include <QString>

// How a group and a pupil are stored: the table "eleves" of "ELEVES.MDB", one
// record a group (groupe only) and one a pupil (groupe, élève and two counters
// for each exercise slot). Named only by the pupils' door (eleves.cpp), the
// pending marks (notes_en_attente.cpp), the schema that makes the files and
// the builder of the demo files.
namespace champs_eleves {
inline const QString table = QStringLiteral("eleves");
inline const QString groupe = QStringLiteral("groupe");
inline const QString eleve = QStringLiteral("élève");
inline constexpr int nb_cases = 15;
// exoN and freqN of slot N (1 to 15).
inline QString exo(int n) { return QStringLiteral("exo%1").arg(n); }
inline QString freq(int n) { return QStringLiteral("freq%1").arg(n); }
}
