// The voice panel: colours, the order of a voice change, the rate in force, the loudspeaker.

#include "analyse_son.h"
#include "controles_essai.h"
#include "configuration_essai.h"

#include "parole/kit_parole.h"
#include "ui/panneau_son.h"
#include "parole/parole.h"
#include "ui/mesures.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The button order used by allumes; because allumes picks a name with noms[int(b)], the names
// there must follow the numeric values of bouton_son.
const bouton_son tous[] = {bouton_son::homme, bouton_son::femme, bouton_son::lent, bouton_son::moyen,
                           bouton_son::rapide};

// Returns the lit buttons, space-separated in the order of tous, and checks along the way that
// every unlit button has gris_lecture. For example, after changer_vitesse(vitesse_rapide) alone it
// returns "rapide".
QString allumes(const choix_son &c)
{
    static const char *noms[] = {"homme", "femme", "lent", "moyen", "rapide"};
    QStringList l;
    for (bouton_son b : tous) {
        if (c.couleur(b) == jaune_choix)
            l << QLatin1String(noms[int(b)]);
        else
            EXPECT_EQ(c.couleur(b), gris_lecture);
    }
    return l.join(QLatin1Char(' '));
}

// Reads the Window colour of the named child control; the panel tests compare it with couleur_vb
// of a colour number.
QColor fond(panneau_son &p, const char *nom)
{
    return controle(&p, nom)->palette().color(QPalette::Window);
}

// Collects the message boxes that open while `action` runs, closing each.
QStringList messages_pendant(const std::function<void()> &action)
{
    QStringList textes;
    QTimer veille;
    // Polls for the active modal message box, records its text and accepts it, so that a modal
    // exec inside action returns instead of blocking the test.
    QObject::connect(&veille, &QTimer::timeout, [&] {
        if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            textes << m->text();
            m->accept();
        }
    });
    // Every 20 ms; the timer and the lambda only live for this call, since the lambda captures
    // locals by reference.
    veille.start(20);
    action();
    // Keeps the event loop running after action returns, so that a box opened late is still caught
    // and closed.
    QTest::qWait(200);
    return textes;
}

} // namespace

TEST(choix_son, voice_change_lights_the_voice_first_then_reopens_then_sets_medium_rate)
{
    QStringList journal;
    choix_son *c = nullptr;
    choix_son choix({[&] { journal << QStringLiteral("montrer: ") + allumes(*c); },
                     [&](const QString &v) { journal << QStringLiteral("voix ") + v; },
                     [&](int v) { journal << QStringLiteral("vitesse %1").arg(v); }});
    c = &choix;
    EXPECT_EQ(allumes(choix), QString());

    choix.changer_vitesse(vitesse_rapide);
    choix.changer_voix(bouton_son::femme);
    // A voice change first shows the new voice with the old rate still lit, then sets the voice,
    // then shows and sets the medium rate (80); the fast rate is 120.
    EXPECT_EQ(journal, QStringList({"montrer: rapide", "vitesse 120", "montrer: femme rapide", "voix CATHY16",
                                    "montrer: femme moyen", "vitesse 80"}));
    journal.clear();
    choix.changer_voix(bouton_son::homme);
    // Choosing a voice when medium is already lit still runs the whole sequence, including a
    // second show and a second rate of 80.
    EXPECT_EQ(journal, QStringList({"montrer: homme moyen", "voix ROBERT16", "montrer: homme moyen", "vitesse 80"}));
    choix.changer_vitesse(vitesse_lente);
    EXPECT_EQ(allumes(choix), QStringLiteral("homme lent"));
}

TEST(choix_son, writing_workshop_grey)
{
    // The optional second argument replaces gris_lecture as the colour of unlit buttons, as the
    // check on "lent" shows.
    choix_son c({[] {}, [](const QString &) {}, [](int) {}}, 0x00C0C0C0);
    c.changer_vitesse(vitesse_moyenne);
    EXPECT_EQ(c.couleur(bouton_son::moyen), jaune_choix);
    EXPECT_EQ(c.couleur(bouton_son::lent), 0x00C0C0C0u);
}

TEST(panneau_son, buttons_sit_at_their_places_with_their_tooltips)
{
    panneau_son p;
    p.show();
    // px_taille and px_rect turn the design units into pixels, so the sizes hold whatever the
    // screen's scale.
    EXPECT_EQ(p.size(), px_taille(2400, 780));
    EXPECT_EQ(p.palette().color(QPalette::Window), QColor(Qt::white));
    struct cas {
        const char *nom;
        QRect place;
        QString infobulle;
    } const cas_essai[] = {
        {"homme", px_rect(105, 195, 500, 585), QStringLiteral("voix masculine")},
        {"femme", px_rect(630, 195, 500, 585), QStringLiteral("voix féminine")},
        {"lent", px_rect(1150, 195, 500, 190), QStringLiteral("débit lent")},
        {"moyen", px_rect(1150, 390, 500, 190), QStringLiteral("débit moyen")},
        {"rapide", px_rect(1150, 585, 500, 190), QStringLiteral("débit rapide")},
        {"Image5", px_rect(1695, 195, 525, 525), QString()},
    };
    for (const cas &c : cas_essai) {
        auto *w = controle<QLabel>(&p, c.nom);
        ASSERT_NE(w, nullptr) << c.nom;
        EXPECT_EQ(w->geometry(), c.place) << c.nom;
        EXPECT_EQ(w->toolTip(), c.infobulle) << c.nom;
        EXPECT_FALSE(w->pixmap().isNull()) << c.nom;   // each shows its own picture
    }
}

class panneau_parle : public ::testing::Test {
protected:
    // Saves a rate of 110 in the test configuration; SetUp checks that opening the speech reports
    // it, and TearDown closes the speech so each test starts anew.
    configuration_essai c{110};
    void SetUp() override { ASSERT_EQ(ouvrir_parole(c.chemin()), 110); }
    void TearDown() override { fermer_parole(); }

    // Speaks, waits for the end, and reads the last WAV file listed in the output folder. An
    // unreadable file yields an empty son_pcm, so the measurements fail rather than crash.
    son_pcm dire_mot(const QString &mot)
    {
        dire(mot);
        attendre_fin_parole();
        return lire_fichier_wav(fichiers_wav(c.sortie()).last()).value_or(son_pcm{});
    }
};

TEST_F(panneau_parle, nothing_is_lit_at_start_and_the_saved_rate_holds)
{
    panneau_son p;
    for (const char *nom : {"homme", "femme", "lent", "moyen", "rapide"})
        EXPECT_EQ(fond(p, nom), couleur_vb(0x00E0E0E0)) << nom;
    EXPECT_EQ(kit_lire_vitesse(poignee_parole()), 110);
}

TEST_F(panneau_parle, male_voice_button_gives_the_male_voice_at_medium_rate)
{
    panneau_son p;
    p.show();
    // Measured before the click, with the voice the configuration gives; it must come out over 1.3
    // times the pitch after clicking homme, e.g. 200 Hz against 140 Hz passes, as 200 > 182.
    const double femme = hauteur_mediane(dire_mot(QStringLiteral("Bonjour, je lis une histoire.")));
    cliquer_coin(&p, "homme");
    EXPECT_EQ(fond(p, "homme"), couleur_vb(0x0000FFFF));
    EXPECT_EQ(fond(p, "femme"), couleur_vb(0x00E0E0E0));
    EXPECT_EQ(fond(p, "moyen"), couleur_vb(0x0000FFFF));
    EXPECT_EQ(fond(p, "lent"), couleur_vb(0x00E0E0E0));
    EXPECT_EQ(fond(p, "rapide"), couleur_vb(0x00E0E0E0));
    EXPECT_EQ(kit_lire_vitesse(poignee_parole()), vitesse_moyenne);
    // The click leaves no speech running.
    EXPECT_EQ(etat_parole(), kit_fini);
    const double homme = hauteur_mediane(dire_mot(QStringLiteral("Bonjour, je lis une histoire.")));
    EXPECT_GT(femme, 1.3 * homme) << femme << " Hz, then " << homme << " Hz";
}

TEST_F(panneau_parle, a_rate_set_by_an_exercise_stays_in_force_and_the_button_stays_lit)
{
    panneau_son p;
    p.show();
    cliquer_coin(&p, "rapide");
    EXPECT_EQ(kit_lire_vitesse(poignee_parole()), vitesse_rapide);
    // Changes the kit's rate without going through the panel: the rate follows, yet the panel
    // keeps "rapide" lit.
    regler_vitesse(vitesse_normale);   // a spoken correction on an exercise screen
    EXPECT_EQ(kit_lire_vitesse(poignee_parole()), vitesse_normale);
    EXPECT_EQ(fond(p, "rapide"), couleur_vb(0x0000FFFF));
    EXPECT_EQ(fond(p, "lent"), couleur_vb(0x00E0E0E0));
}

TEST(panneau_sans_kit, buttons_change_colours_and_nothing_sounds_nor_speaks_up)
{
    configuration_essai c;
    // The file does not exist, so the kit is not opened; the panel must still work without it.
    ouvrir_parole(c.dossier.filePath(QStringLiteral("absent.ini")));
    panneau_son p;
    p.show();
    const QStringList messages = messages_pendant([&] {
        cliquer_coin(&p, "femme");
        cliquer_coin(&p, "lent");
        dire(QStringLiteral("chat "));
        attendre_fin_parole();
    });
    // No error box pops up, speaking does nothing, and no WAV file is written, while the colours
    // still change.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(fond(p, "femme"), couleur_vb(0x0000FFFF));
    EXPECT_EQ(fond(p, "lent"), couleur_vb(0x0000FFFF));
    EXPECT_EQ(fond(p, "moyen"), couleur_vb(0x00E0E0E0));
    EXPECT_LT(etat_parole(), 1);
    EXPECT_TRUE(fichiers_wav(c.sortie()).isEmpty());
}

TEST(panneau_volume, loudspeaker_says_so_when_there_is_no_mixer)
{
    panneau_son p;
    p.show();
    // The mixer lookup is injected: an empty result means no mixer and gives the message.
    p.regler_recherche_melangeur([] { return std::nullopt; });
    EXPECT_EQ(messages_pendant([&] { cliquer_coin(&p, "Image5"); }),
              QStringList({"L'accessoire pour ajuster le son, n'est pas disponible sur cette machine!"}));

    // A mixer that exists starts without a word.
    p.regler_recherche_melangeur([] { return commande_melangeur{QStringLiteral("/bin/true"), {}}; });
    EXPECT_TRUE(messages_pendant([&] { cliquer_coin(&p, "Image5"); }).isEmpty());
    // One that cannot start is no mixer.
    p.regler_recherche_melangeur([] { return commande_melangeur{QStringLiteral("/nonexistent/mixer"), {}}; });
    // A program that fails to start counts as no mixer and gives one message.
    EXPECT_EQ(messages_pendant([&] { cliquer_coin(&p, "Image5"); }).size(), 1);
}

TEST(panneau_volume, mixer_is_looked_for_on_the_path)
{
    QTemporaryDir d;
    const QByteArray path = qgetenv("PATH");
    // Only an empty temporary folder is searched, so no mixer is found until the script is created
    // there.
    qputenv("PATH", d.path().toLocal8Bit());
    EXPECT_FALSE(melangeur_installe().has_value());
    QFile f(d.filePath(QStringLiteral("pavucontrol")));
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const auto m = melangeur_installe();
    // PATH is put back before the ASSERT, so a failing assertion, which returns at once, cannot
    // leave it changed.
    qputenv("PATH", path);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->programme, f.fileName());
}
