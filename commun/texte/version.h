#pragma once

#include <QString>

// "version 3.01.0008" for 3.1.8: the minor number on at least two digits, the
// revision on at least four; longer numbers are written whole.
QString texte_version(int majeure, int mineure, int revision);

// The version the suite was built with.
QString texte_version_programme();
