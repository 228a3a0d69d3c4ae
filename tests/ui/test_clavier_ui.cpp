#include "application_essai.h"
#include "controles_essai.h"
#include "ui/liste_sans_choix.h"
#include "ui/ordre_tabulation.h"
#include "ui/sortie.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

void montrer_actif(QWidget &fenetre)
{
    fenetre.show();
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
}

// The names of the controls Tab reaches from the first, `n` stops.
QStringList parcours_tab(QWidget &premier, int n)
{
    premier.setFocus(Qt::TabFocusReason);
    QStringList noms{premier.objectName()};
    for (int i = 1; i < n; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        noms << (focus ? focus->objectName() : QStringLiteral("?"));
    }
    return noms;
}

} // namespace

class TestClavierUi : public QObject
{
    Q_OBJECT

private slots:
    // Controls made in any order are reached in reading order; a list and an
    // editable box are one stop each; a hidden or disabled control none. Moved
    // once shown, they are reached where they now stand.
    void tab_dans_l_ordre_de_lecture()
    {
        QWidget fenetre;
        fenetre.resize(600, 400);
        auto controle = [&](QWidget *w, const char *nom, QRect place) {
            w->setParent(&fenetre);
            w->setObjectName(QString::fromLatin1(nom));
            w->setGeometry(place);
            return w;
        };
        auto *retour = controle(new QPushButton(QStringLiteral("retour")), "retour", {500, 340, 80, 30});
        auto *effacer = controle(new QPushButton(QStringLiteral("effacer")), "effacer", {300, 300, 120, 30});
        auto *ajouter = controle(new QPushButton(QStringLiteral("ajouter")), "ajouter", {20, 302, 120, 30});
        auto *cache = controle(new QPushButton(QStringLiteral("caché")), "cache", {20, 340, 120, 30});
        auto *inactif = controle(new QPushButton(QStringLiteral("inactif")), "inactif", {300, 340, 120, 30});
        auto *liste = controle(new QListWidget, "liste", {20, 60, 250, 220});
        static_cast<QListWidget *>(liste)->addItems({"a", "b", "c"});
        auto *boite = controle(new QComboBox, "boite", {300, 60, 200, 30});
        static_cast<QComboBox *>(boite)->setEditable(true);
        auto *aide = controle(new QPushButton(QStringLiteral("?")), "aide", {540, 10, 40, 30});
        cache->hide();
        inactif->setEnabled(false);
        tabulation_en_lecture(fenetre);
        montrer_actif(fenetre);
        QTRY_COMPARE(parcours_tab(*aide, 7), (QStringList{"aide", "liste", "boite", "ajouter", "effacer", "retour", "aide"}));

        // Placed again by the screen at its new size: the order follows, once
        // the reordering queued by the resize has run (retried until it has).
        effacer->move(20, 360);
        ajouter->move(300, 302);
        fenetre.resize(620, 420);
        QTRY_COMPARE(parcours_tab(*aide, 6), (QStringList{"aide", "liste", "boite", "ajouter", "retour", "effacer"}));
        Q_UNUSED(retour);
    }

    // Escape takes the way back of the panel shown over the screen, then,
    // with none shown, the screen's own road.
    void echap_ferme_le_panneau_puis_l_ecran()
    {
        QWidget ecran;
        ecran.resize(400, 300);
        auto *bouton = new QPushButton(QStringLiteral("ok"), &ecran);
        auto *panneau = new QWidget(&ecran);
        panneau->setGeometry(50, 50, 200, 150);
        auto *liste = new QListWidget(panneau);
        liste->setGeometry(10, 10, 150, 100);
        int sorties = 0;
        donner_sortie(ecran, [&] { ++sorties; });
        donner_retour(*panneau, [panneau] { panneau->hide(); });
        montrer_actif(ecran);
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Escape);
        QVERIFY(panneau->isHidden());
        QCOMPARE(sorties, 0);
        bouton->setFocus();
        QTest::keyClick(bouton, Qt::Key_Escape);
        QCOMPARE(sorties, 1);
        QVERIFY(ecran.isVisible());
    }

    // In a grid of one column (the theme chooser's), the focus arriving and
    // the arrows moving the highlight choose nothing; Enter chooses the
    // highlighted row, as a click chooses its own; a chooser's Enter
    // validates it instead.
    void grille_surlignage_et_entree()
    {
        QWidget ecran;
        auto *avant = new QPushButton(QStringLiteral("avant"), &ecran);
        avant->setGeometry(0, 0, 80, 30);
        auto *grille = new QTableWidget(4, 1, &ecran);
        grille->setGeometry(0, 40, 200, 200);
        grille->setTabKeyNavigation(false);
        for (int i = 0; i < 4; ++i)
            grille->setItem(i, 0, new QTableWidgetItem(QStringLiteral("thème %1").arg(i)));
        QList<int> choix, validees;
        choisir_au_clic_ou_entree(grille, [&](int ligne) { choix << ligne; });
        montrer_actif(ecran);
        avant->setFocus();
        QTest::keyClick(avant, Qt::Key_Tab);
        QVERIFY(grille->hasFocus());
        QVERIFY(choix.isEmpty());
        for (Qt::Key touche : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_T})
            QTest::keyClick(grille, touche);
        QVERIFY(choix.isEmpty());
        const int surlignee = grille->currentRow();
        QVERIFY(surlignee >= 0);
        QTest::keyClick(grille, Qt::Key_Return);
        QCOMPARE(choix, QList<int>{surlignee});
        cliquer_cellule(grille, 3, 0);
        QCOMPARE(choix, (QList<int>{surlignee, 3}));

        valider_par_entree(grille, [&](int ligne) { validees << ligne; });
        QTest::keyClick(grille, Qt::Key_Up);
        QTest::keyClick(grille, Qt::Key_Enter);
        QCOMPARE(validees, QList<int>{2});
        QCOMPARE(choix.size(), 2);

        // Filled again by the screen (its signals held): nothing chosen.
        choix.clear();
        {
            const QSignalBlocker silence(grille);
            grille->setCurrentCell(0, 0);
        }
        QVERIFY(choix.isEmpty());
    }
};

QUOBREL_TEST_ECRAN(TestClavierUi)
#include "test_clavier_ui.moc"
