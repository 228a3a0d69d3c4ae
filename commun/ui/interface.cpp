/*
 * Runs each program-wide interface setup once, in order: French locale, font substitutions, Qt
 * translations, window hints, accessibility.
 */
#include "interface.h"

#include "accessibilite.h"
#include "indications_fenetre.h"
#include "messages.h"
#include "polices.h"

#include <QLocale>

void preparer_interface()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    installer_substitutions_polices();
    charger_traductions_qt();
    indiquer_fenetres_au_dessus();
    installer_accessibilite();
}
