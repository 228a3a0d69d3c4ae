#include "parole_enregistree.h"
#include "classe_essai.h"
#include "controles_essai.h"
#include "exercices_texte/recons.h"
#include "exercices_texte/zone_saisie.h"
#include "parole/parole.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/polices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString u(const char *t) { return QString::fromUtf8(t); }

struct EcranRecons : ::testing::Test {
    classe_essai classe{QStringLiteral("CP"), {QStringLiteral("Tom"), QStringLiteral("Léa")}};
    QWidget page;  // stands for the exercise page the screen covers

    // Opened as the exercise page opens its screens, on the current text.
    recons *ouvrir(const QString &texte)
    {
        ouvrir_recons(classe.etat, texte_exercice_de(texte), &page);
        auto *ecran = page.findChild<recons *>();
        if (ecran)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(ecran));
        return ecran;
    }
};

int etiquette_de(recons &ecran, const char *mot)
{
    return int(controle<etiquettes_mots>(&ecran, "etiquette1")->legendes().indexOf(QLatin1Char(' ') + u(mot) + QLatin1Char(' ')));
}

QColor couleur(QLabel *e)
{
    return e->palette().color(QPalette::WindowText);
}

// The exit arrow; the screen is deleted once closed.
void fermer(QPointer<recons> &ecran)
{
    controle<bouton_image>(ecran, "Image6")->clique();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void taper(recons &ecran, const QString &texte)
{
    QTest::keyClicks(controle<zone_saisie>(&ecran, "saisie"), texte);
    QTest::keyClick(controle<zone_saisie>(&ecran, "saisie"), Qt::Key_Return);
}

} // namespace

TEST_F(EcranRecons, UnePartieEntiere)
{
    QPointer<recons> ecran = ouvrir(u("Le petit chat dort sur la maison. Paris est une ville."));
    ASSERT_TRUE(ecran);
    EXPECT_EQ(ecran->partie().nb_caches(), 5);  // petit, chat, dort, maison, ville
    const int petit = etiquette_de(*ecran, "petit"), maison = etiquette_de(*ecran, "maison");
    EXPECT_EQ(controle<etiquettes_mots>(ecran, "etiquette1")->etiquette(petit)->text(), QString(28, u'_'));
    EXPECT_EQ(controle<etiquettes_mots>(ecran, "etiquette1")->etiquette(etiquette_de(*ecran, "Paris"))->text(), u(" Paris "));

    // The box stands over the first hidden word, at its top, shorter, 3 points smaller.
    QLabel *e = controle<etiquettes_mots>(ecran, "etiquette1")->etiquette(petit);
    ASSERT_TRUE(controle<zone_saisie>(ecran, "saisie")->isVisible());
    EXPECT_EQ(controle<zone_saisie>(ecran, "saisie")->geometry(), QRect(e->pos(), QSize(e->width(), e->height() - px(50))));
    EXPECT_EQ(controle<zone_saisie>(ecran, "saisie")->font(), police(police_comic, 15));

    taper(*ecran, u("Petit"));  // a space cannot be typed, and the case counts
    EXPECT_EQ(e->text(), u(" petit "));
    EXPECT_EQ(couleur(e), QColor(255, 0, 0));
    EXPECT_FALSE(controle<QLabel>(ecran, "bonus_", 0)->isVisible());

    // A click on a hidden word: the box over it, raised by 50 twips, full height.
    QLabel *m = controle<etiquettes_mots>(ecran, "etiquette1")->etiquette(maison);
    QTest::mouseClick(m, Qt::LeftButton);
    EXPECT_EQ(controle<zone_saisie>(ecran, "saisie")->geometry(), QRect(m->pos() - QPoint(0, px(50)), m->size()));
    EXPECT_EQ(ecran->focusWidget(), controle<zone_saisie>(ecran, "saisie"));
    QTest::keyClicks(controle<zone_saisie>(ecran, "saisie"), u("mai son"));
    EXPECT_EQ(controle<zone_saisie>(ecran, "saisie")->text(), u("maison"));
    QTest::keyClick(controle<zone_saisie>(ecran, "saisie"), Qt::Key_Return);
    EXPECT_EQ(couleur(m), QColor(0, 128, 0));
    EXPECT_TRUE(controle<QLabel>(ecran, "bonus_", 0)->isVisible());

    for (const char *mot : {"chat", "dort"})
        taper(*ecran, u(mot));
    EXPECT_EQ(ecran->fiche().valeurs(), (CaseExercice{0, 0}));  // nothing mid-run
    taper(*ecran, u("ville"));
    EXPECT_FALSE(controle<zone_saisie>(ecran, "saisie")->isVisible());
    EXPECT_EQ(controle<QLabel>(ecran, "score_recons")->text(), u("4"));
    EXPECT_EQ(ecran->fiche().valeurs(), (CaseExercice{0, 0}));
    fermer(ecran);
    EXPECT_FALSE(ecran);  // closed and gone
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 3), (CaseExercice{8, 1}));
}

TEST_F(EcranRecons, RienNEstEnregistreSansFin)
{
    // Left before the end.
    QPointer<recons> ecran = ouvrir(u("Le petit chat dort."));
    ASSERT_TRUE(ecran);
    taper(*ecran, u("petit"));
    fermer(ecran);
    // No hidden word at all: the box stays hidden and leaving records nothing.
    ecran = ouvrir(u("Le lit de Paul."));
    ASSERT_TRUE(ecran);
    EXPECT_EQ(ecran->partie().nb_caches(), 0);
    EXPECT_FALSE(controle<zone_saisie>(ecran, "saisie")->isVisible());
    QTest::mouseClick(controle<etiquettes_mots>(ecran, "etiquette1")->etiquette(1), Qt::LeftButton);
    EXPECT_FALSE(controle<zone_saisie>(ecran, "saisie")->isVisible());
    fermer(ecran);
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 3), (CaseExercice{0, 0}));
}

TEST_F(EcranRecons, MessageDeFinAttenduPuisVitesse85)
{
    parole_enregistree parole;
    QPointer<recons> ecran = ouvrir(u("Le petit chat dort."));
    ASSERT_TRUE(ecran);
    for (const char *mot : {"petit", "chat", "dort"})
        taper(*ecran, u(mot));
    // Said at the normal rate, then the rate left at 85 for the rest of the program.
    const QString bravo = u("Bravo Léa, tu as terminé l'exercice! Tu as écris correctement toutes les étiquettes!"
                            "Pour faire un autre exercice, clique sur la flêche!");
    EXPECT_EQ(parole.dits, (QList<parole_enregistree::Dit>{{bravo, vitesse_normale}}));
    EXPECT_EQ(parole.vitesse, vitesse_apres_recons);
    EXPECT_FALSE(controle<bouton_image>(ecran, "sound")->isVisible());
    fermer(ecran);
}
