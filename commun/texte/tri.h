#pragma once

#include <QString>
#include <QStringList>

// The one order of every sorted list of the suite, close to the sorted list
// boxes the teachers know: letter case ignored, an accented letter beside its
// base letter (é with e, œ with oe, ß with ss), blanks before other signs before
// digits before letters; apostrophes and hyphens count only to break ties
// ("arc-en-ciel" sorts as "arcenciel"). Ties are broken by accents (none first),
// then case (lower first), then code points, so only equal texts compare equal.
int comparer_pour_liste(const QString &a, const QString &b);
bool avant_dans_liste(const QString &a, const QString &b);
void trier_liste(QStringList &liste);
