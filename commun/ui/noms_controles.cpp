/*
 * Gives each listed control its name as its object name, skipping null entries.
 */
#include "noms_controles.h"

#include <QObject>
#include <QString>

void nommer(std::initializer_list<NomControle> controles)
{
    for (const NomControle &c : controles)
        if (c.controle)
            c.controle->setObjectName(QString::fromLatin1(c.nom));
}
