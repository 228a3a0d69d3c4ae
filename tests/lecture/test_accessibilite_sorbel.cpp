// What a screen reader sees of Sorbel's main screens, asked through Qt's
// accessibility interfaces as the bus bridge asks them: every picture a pupil
// presses is a button with a name (and its tooltip as description), pressed by
// the bus's press action; every window has a name.

#include "application_essai.h"
#include "controles_essai.h"
#include "repondeur.h"
#include "sorbel_essai.h"

#include "exercices_texte/closure.h"
#include "noyau/eleve.h"
#include "ui/bouton_image.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every control of the window `fenetre` shown and pressable: named buttons;
// the window named. Returns what is wrong, one line each.
QStringList defauts_accessibles(QWidget *fenetre)
{
    QStringList defauts;
    QAccessibleInterface *f = QAccessible::queryAccessibleInterface(fenetre);
    // A window with no accessible interface, or one whose name is empty, is a fault.
    if (!f || f->text(QAccessible::Name).isEmpty())
        defauts << QStringLiteral("fenêtre %1 sans nom").arg(fenetre->objectName());
    int boutons = 0;
    // findChildren also returns widgets of other top-level windows parented here; the window()
    // test keeps only this window's own controls.
    for (QWidget *w : fenetre->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != fenetre
            || !(qobject_cast<bouton_image *>(w) || qobject_cast<QAbstractButton *>(w)))
            continue;
        ++boutons;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        const QString nom = w->objectName();
        // Check boxes and radio buttons count as pressable too.
        if (!a || (a->role() != QAccessible::Button && a->role() != QAccessible::CheckBox
                   && a->role() != QAccessible::RadioButton)) {
            defauts << nom + QStringLiteral(" n'est pas un bouton");
            continue;
        }
        if (a->text(QAccessible::Name).trimmed().isEmpty())
            defauts << nom + QStringLiteral(" sans nom");
        // The description is only compared when the widget has a tooltip.
        if (!w->toolTip().isEmpty() && a->text(QAccessible::Description) != w->toolTip())
            defauts << nom + QStringLiteral(" sans description");
        // Without the press action a screen reader could not activate the control.
        if (!a->actionInterface() || !a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            defauts << nom + QStringLiteral(" sans action « appuyer »");
    }
    // A window where no button was seen is reported, so a search that finds nothing cannot pass
    // silently.
    if (boutons == 0)
        defauts << QStringLiteral("aucun bouton vu dans %1").arg(fenetre->objectName());
    return defauts;
}

// Presses through the accessibility action, as a screen reader does, not through a mouse event.
void presser(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    // A failing QVERIFY returns only from this helper; the calling test records the failure and
    // goes on.
    QVERIFY(a && a->actionInterface());
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class TestAccessibiliteSorbel : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;

private slots:
    void ecrans_principaux()
    {
        QVERIFY(dossier.isValid());
        // The demo data is copied into the temporary folder so the screens open on known books,
        // groups and pupils.
        QVERIFY(copier_demo(dossier.path()));
        const auto sorbel = demarrer_sorbel_essai(dossier.path());
        QVERIFY(QTest::qWaitForWindowExposed(sorbel->splash.get()));
        QCOMPARE(defauts_accessibles(sorbel->splash.get()), QStringList());
        // The splash's OK pressed by the bus, as by a click.
        presser(controle(sorbel->splash.get(), "Command3D1"));
        QVERIFY(QTest::qWaitForWindowExposed(sorbel->lecture.get()));

        ch_corp_lec *choix = sorbel->lecture->chooser();
        QTRY_VERIFY(choix->isVisible());
        QCOMPARE(defauts_accessibles(choix), QStringList());
        QVERIFY(selectionner_livre(choix, QStringLiteral("Pompon le chat.bib")));
        presser(controle(choix, "command1"));
        QTRY_VERIFY(!choix->isVisible());
        QCOMPARE(defauts_accessibles(sorbel->lecture.get()), QStringList());
        // The answer picture's accessible name and description must both be the tooltip text.
        QAccessibleInterface *reponse = QAccessible::queryAccessibleInterface(controle(sorbel->lecture.get(), "picture1"));
        QCOMPARE(reponse->text(QAccessible::Name), QStringLiteral("faire les exercices"));
        QCOMPARE(reponse->text(QAccessible::Description), QStringLiteral("faire les exercices"));

        presser(controle(sorbel->lecture.get(), "picture1"));
        QPointer<exo> page;
        // The lambda stores the screen it finds in page while polling, so page is set once the
        // wait succeeds.
        QVERIFY(QTest::qWaitFor([&] { return bool(page = ecran_ouvert<exo>()); }));
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(defauts_accessibles(page), QStringList());
        presser(controle(page, "Image7"));
        QTRY_VERIFY(controle(page, "groupe_liste")->isVisible());
        // The panel opened by Image7 adds its own arrow button, which must pass the same checks.
        QCOMPARE(defauts_accessibles(page), QStringList());   // the panel's own arrow too
        QCOMPARE(QAccessible::queryAccessibleInterface(controle(page, "Image8"))->text(QAccessible::Name),
                 QStringLiteral("retour"));
        cliquer_element(controle<QListWidget>(page, "List2"), QStringLiteral("Les Hiboux"));
        presser(controle(page, "Image3"));
        QTRY_VERIFY(controle(page, "eleves_liste")->isVisible());
        cliquer_element(controle<QListWidget>(page, "List1"), QStringLiteral("Lina"));
        QCOMPARE(sorbel->etat.eleve_courant, QStringLiteral("Lina"));

        // The groups-and-pupils screen, shown modally, seen as it comes.
        {
            // The pupils screen runs modally, so the press on Image4 does not return until it
            // closes; its check and its closing press on Image6 must run from the responder's
            // timer action.
            repondeur r;
            QStringList defauts_gestion;
            r.actions.push_back([&](QWidget *w) {
                if (auto *e = qobject_cast<eleve *>(w)) {
                    if (QTest::qWaitForWindowExposed(e))
                        defauts_gestion = defauts_accessibles(e);
                    presser(controle(e, "Image6"));
                }
            });
            presser(controle(page, "Image4"));
            // Exactly one non-message modal window, the pupils screen, must have been met.
            QCOMPARE(r.titres_fenetres, QStringList{QStringLiteral("eleve")});
            QCOMPARE(defauts_gestion, QStringList());
        }

        const QPointer<closure> exercice = ouvrir_depuis_page<closure>(page, QStringLiteral("closure sans écriture"));
        QVERIFY(exercice);
        QCOMPARE(defauts_accessibles(exercice), QStringList());
        presser(controle(exercice, "Image6"));
        // The exercise may be hidden or already deleted once Image6 is pressed; either counts as
        // closed.
        QTRY_VERIFY(!exercice || !exercice->isVisible());
    }
};

QUOBREL_TEST_ECRAN(TestAccessibiliteSorbel)
#include "test_accessibilite_sorbel.moc"
