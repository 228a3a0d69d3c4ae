// Message boxes: which answer Enter gives, their frame, their place and their title.

#include "ui/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

TEST(Messages, EntreeRepondSelonLeDefautEtLaBoiteEstFixe)
{
    // Both defaults are tried; the answer to Return must follow the default each time.
    for (const reponse_defaut defaut : {reponse_defaut::oui, reponse_defaut::non}) {
        Qt::WindowFlags drapeaux;
        // Fires inside the Yes/No box's modal loop: it records the box's window flags, then
        // presses Return.
        QTimer::singleShot(0, [&] {
            QWidget *boite = QApplication::activeModalWidget();
            ASSERT_NE(boite, nullptr);
            drapeaux = boite->windowFlags();
            QTest::keyClick(boite, Qt::Key_Return);
        });
        const bool oui = message_oui_non(nullptr, QStringLiteral("Voulez-vous vraiment effacer CP?"),
                                         icone_message::question, defaut);
        EXPECT_EQ(oui, defaut == reponse_defaut::oui);
        EXPECT_FALSE(drapeaux & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(drapeaux & Qt::MSWindowsFixedSizeDialogHint);
    }
}

namespace {

// Where each kind of box shows, and its title, answered as soon as it is shown.
struct BoiteVue
{
    QRect place;
    QString titre;
};

// The timer is queued before montrer, so it runs inside the box's modal loop. If no modal widget
// is up, vue stays empty, and callers reject an empty place.
BoiteVue ouvrir(const std::function<void()> &montrer)
{
    BoiteVue vue;
    QTimer::singleShot(0, [&] {
        QWidget *boite = QApplication::activeModalWidget();
        if (!boite)
            return;
        // The frame geometry includes the window-manager frame, the same measure used for the
        // parent window in the expected centres.
        vue = {boite->frameGeometry(), boite->windowTitle()};
        // Escape closes each of the three box kinds here, so montrer returns.
        QTest::keyClick(boite, Qt::Key_Escape);
    });
    montrer();
    return vue;
}

const std::vector<std::pair<const char *, std::function<void(QWidget *)>>> sortes_de_boites = {
    {"ok", [](QWidget *p) { message_ok(p, QStringLiteral("Ce texte ne permet pas de faire cet execice!")); }},
    {"oui_non", [](QWidget *p) { message_oui_non(p, QStringLiteral("Voulez-vous vraiment quitter?")); }},
    {"saisie", [](QWidget *p) { boite_saisie(p, QStringLiteral("Aller à la page:")); }},
};

} // namespace

// A box is centred on its window, on the screen when that window is not shown
// yet (a screen warning from its constructor) and when it has none.
TEST(Messages, CentreeSurSaFenetreOuSurLEcran)
{
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    QWidget montree;
    montree.setGeometry(ecran.x() + 40, ecran.y() + 30, 500, 400);
    montree.show();
    QWidget pas_encore;  // built, not shown: left at the top-left corner
    QWidget enfant(&montree);
    const std::vector<std::tuple<const char *, QWidget *, QRect>> cas = {
        {"fenêtre montrée", &montree, montree.frameGeometry()},
        {"contrôle d'une fenêtre montrée", &enfant, montree.frameGeometry()},
        {"fenêtre pas encore montrée", &pas_encore, ecran},
        {"sans parent", nullptr, ecran},
    };
    // Three box kinds by four parents: twelve boxes opened and measured.
    for (const auto &[sorte, montrer] : sortes_de_boites)
        for (const auto &[nom, parent, fenetre] : cas) {
            // Init-captures copy the bindings because a lambda cannot capture structured bindings
            // before C++20.
            const BoiteVue vue = ouvrir([&, &montrer = montrer, parent = parent] { montrer(parent); });
            ASSERT_FALSE(vue.place.isEmpty()) << sorte << ", " << nom;
            // Centres may differ by up to two pixels in total, allowing for rounding when sizes
            // are halved.
            EXPECT_LE((vue.place.center() - fenetre.center()).manhattanLength(), 2)
                << sorte << ", " << nom << ": at " << vue.place.x() << "," << vue.place.y();
        }
}

// The program's name unless a title is given, an empty one included.
TEST(Messages, TitreDuProgrammeOuDonne)
{
    // Setting the name makes the default title known.
    QCoreApplication::setApplicationName(QStringLiteral("Gravon"));
    EXPECT_EQ(ouvrir([] { message_ok(nullptr, QStringLiteral("Incorrect!")); }).titre, QStringLiteral("Gravon"));
    EXPECT_EQ(ouvrir([] {
                  message_ok(nullptr, QStringLiteral("x"), icone_message::avertissement, QStringLiteral("!"));
              }).titre,
              QStringLiteral("!"));
    // An explicit empty title stays empty; it does not fall back to the program's name.
    EXPECT_EQ(ouvrir([] {
                  message_oui_non(nullptr, QStringLiteral("Voulez-vous vraiment quitter?"),
                                  icone_message::avertissement, reponse_defaut::oui, QString());
              }).titre,
              QString());
    EXPECT_EQ(ouvrir([] { message_oui_non(nullptr, QStringLiteral("?")); }).titre, QStringLiteral("Gravon"));
}

// The keep-or-drop question: its buttons read the two words its text names,
// each gives its answer, Enter keeps, and Escape answers nothing.
TEST(Messages, GarderOuAbandonnerLesBoutonsDisentLeTexte)
{
    // The Yes button says Garder and the No button says Abandonner; Return must choose Garder.
    const struct { const char *nom; std::function<void(QMessageBox *)> repondre; bool garde; } cas[] = {
        {"Garder", [](QMessageBox *b) { b->button(QMessageBox::Yes)->click(); }, true},
        {"Abandonner", [](QMessageBox *b) { b->button(QMessageBox::No)->click(); }, false},
        {"Entrée", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Return); }, true},
    };
    for (const auto &c : cas) {
        QString texte, oui, non;
        bool echap_ignore = false;
        QTimer::singleShot(0, [&] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(boite, nullptr);
            texte = boite->text();
            oui = boite->button(QMessageBox::Yes)->text();
            non = boite->button(QMessageBox::No)->text();
            // Escape is pressed first. The box still shown afterwards proves Escape was ignored,
            // and only then is the case's answer given.
            QTest::keyClick(boite, Qt::Key_Escape);
            echap_ignore = boite->isVisible();
            c.repondre(boite);
        });
        // The two texts after the question are each attached to one button word in the box's text,
        // as the contains checks below show.
        const bool garde = garder_la_saisie(nullptr, QStringLiteral("Un autre programme a changé cette page."),
                                            QStringLiteral("votre texte remplace le sien."),
                                            QStringLiteral("le sien reste."));
        EXPECT_EQ(garde, c.garde) << c.nom;
        EXPECT_EQ(oui, QStringLiteral("Garder"));
        EXPECT_EQ(non, QStringLiteral("Abandonner"));
        EXPECT_TRUE(texte.contains(QStringLiteral("« Garder » : votre texte remplace le sien.")));
        EXPECT_TRUE(texte.contains(QStringLiteral("« Abandonner » : le sien reste.")));
        EXPECT_TRUE(echap_ignore) << c.nom;
    }
}
