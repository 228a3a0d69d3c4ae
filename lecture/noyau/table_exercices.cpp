/*
 * Builds the exercise page's eight button rows. Each slot from 1 to 7 appears once and the mémory
 * row uses 0, so legende_du_slot finds exactly one row for each results line and mémory records
 * nothing. Every slot number passes through SlotExercice's consteval constructor, so a value
 * outside 0 to 7 stops the build.
 */
#include "table_exercices.h"

QList<LigneExercice> boutons_exercices()
{
    return {
        {1, "picture1", QStringLiteral("classe/closure"), QStringLiteral("closure sans écriture"), 665, true, nullptr},
        {2, "picture2", QStringLiteral("classe/closure_ecrite"), QStringLiteral("closure avec écriture"), 1649, true, nullptr},
        {3, "picture4", QStringLiteral("classe/phrase_melangee"), QStringLiteral("phrase mélangée"), 2632, true, nullptr},
        {4, "picture5", QStringLiteral("classe/sans_espaces"), QStringLiteral("phrase sans espaces"), 3615, true, nullptr},
        {5, "Image5", QStringLiteral("classe/mots_eclairs"), QStringLiteral("mots éclairs"), 4590, true, nullptr},
        {0, "picture6", QStringLiteral("classe/memory"), QStringLiteral("mémory"), 5580, true, nullptr},
        {6, "picture7", QStringLiteral("classe/syllabes"), QStringLiteral("combinaison de syllabes"), 6555, true, nullptr},
        {7, "Image10", QStringLiteral("classe/dictee"), QStringLiteral("dictée de mots"), 7529, false, nullptr},
    };
}
