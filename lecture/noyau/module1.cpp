/*
 * Changing group always resets the pupil to "?", meaning none.
 */
#include "module1.h"

namespace Module1 {

void changer_groupe(const QString &groupe)
{
    groupe_courant = groupe;
    eleve_courant = QStringLiteral("?");
}

} // namespace Module1
