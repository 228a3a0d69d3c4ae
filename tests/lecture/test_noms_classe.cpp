/*
 * Table tests of verifier_nom, which checks a proposed name against a group's existing names and
 * returns one refus_nom, and of message_refus, which gives its French text. Surrounding blanks are
 * trimmed first, and a name that is then empty is vide. An apostrophe is reported before the
 * 30-character limit. Duplicates are matched regardless of case, accented capitals included.
 * Slash, backslash and control characters are refused, and a lone "?" is reserved.
 */
#include "texte/noms_classe.h"

#include <gtest/gtest.h>

TEST(NomsClasse, TableDesRefus)
{
    const QStringList groupe = {QStringLiteral("Paul"), QStringLiteral("Léa Martin")};
    // Thirty characters is the longest accepted name; one more 'a' makes trop_long.
    const QString trente(30, QLatin1Char('a'));
    const struct { QString nom; refus_nom attendu; } cas[] = {
        {QString(), refus_nom::vide},                          // Cancel
        {QStringLiteral(""), refus_nom::vide},
        {QStringLiteral("l'élève"), refus_nom::apostrophe},
        {QStringLiteral("'"), refus_nom::apostrophe},
        {trente, refus_nom::aucun},
        {trente + QLatin1Char('a'), refus_nom::trop_long},
        {trente + QLatin1Char('\''), refus_nom::apostrophe},   // apostrophe told first
        {QStringLiteral("Paul"), refus_nom::existe_deja},
        {QStringLiteral("paul"), refus_nom::existe_deja},       // case only
        {QStringLiteral("LÉA MARTIN"), refus_nom::existe_deja}, // accented capital
        {QStringLiteral("Paule"), refus_nom::aucun},
        {QStringLiteral("CE1/CE2"), refus_nom::caractere_interdit},
        {QStringLiteral("a\\b"), refus_nom::caractere_interdit},
        {QStringLiteral("Tom\tB"), refus_nom::caractere_interdit},
        {QStringLiteral("Tom\nB"), refus_nom::caractere_interdit},
        {QStringLiteral(" "), refus_nom::vide},                 // blanks only: the empty name
        {QStringLiteral("   "), refus_nom::vide},
        {QStringLiteral("  Paul "), refus_nom::existe_deja},    // surrounding blanks ignored
        {QStringLiteral("Léa  Martin"), refus_nom::aucun},      // inner blanks count
        {QStringLiteral("?"), refus_nom::aucun_nom},            // "?" means none
        {QStringLiteral(" ? "), refus_nom::aucun_nom},
        {QStringLiteral("??"), refus_nom::aucun},
        {QStringLiteral("Zoé"), refus_nom::aucun},
    };
    // Each failure prints the name that was checked.
    for (const auto &c : cas)
        EXPECT_EQ(verifier_nom(c.nom, groupe), c.attendu) << c.nom.toStdString();
}

TEST(NomsClasse, MessagesEnFrancais)
{
    // vide and aucun both map to an empty message.
    const struct { refus_nom refus; const char *message; } cas[] = {
        {refus_nom::apostrophe, "Pas d'apostrophe SVP!"},
        {refus_nom::trop_long, "Maximum 30 caractères SVP!"},
        {refus_nom::existe_deja, "Existe déjà!"},
        {refus_nom::caractere_interdit, "Ce nom ne peut pas servir de nom de fichier : il ne doit pas être vide ni "
                                        "contenir les caractères / ou \\, ni de caractère de contrôle, ni être trop long."},
        {refus_nom::aucun_nom, "« ? » veut dire « aucun » : choisissez un autre nom SVP!"},
        {refus_nom::vide, ""},
        {refus_nom::aucun, ""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(message_refus(c.refus), QString::fromUtf8(c.message)) << c.message;
}
