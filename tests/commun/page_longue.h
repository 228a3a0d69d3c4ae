#pragma once

#include <QString>

// A page text of 623 characters ending on "Le loup", three times over: longer
// than the page panels hold on a screen of any size.
inline QString page_longue_essai()
{
    QString texte;
    for (int i = 0; i < 14; ++i)
        texte += QStringLiteral("Le petit chat gris dort sur le tapis rouge. ");
    texte += QStringLiteral("Le loup");
    return texte.repeated(3);
}
