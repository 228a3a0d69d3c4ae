/*
 * Copies the control's active colours for the window, text, base and button roles into its
 * disabled group, so a disabled control looks enabled.
 */
#include "lisible.h"

#include <QPalette>
#include <QWidget>

void lisible_inactif(QWidget &controle)
{
    QPalette p = controle.palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                           QPalette::Button, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    controle.setPalette(p);
}
