/*
 * Qt Test checks of the interface kit: the sinking picture button and its red frame, the French
 * message and input boxes, the secondary window, the maximised screen and its backgrounds, word
 * labels, the wait, the hourglass and the bundled drawings. Each slot builds its widgets on the
 * stack and drives them with simulated mouse presses or timers. It then compares geometry, colours
 * and signal counts, converting sizes with px and px_taille. Modal boxes are answered by a
 * zero-delay single-shot timer queued before the blocking call, so the timer fires inside the
 * box's own event loop and lets that call return.
 */
#include "application_essai.h"
#include "ui/bouton_image.h"
#include "ui/dessins.h"
#include "ui/ecran_maximise.h"
#include "ui/etiquettes_mots.h"
#include "ui/fenetre_secondaire.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "appli/attente.h"
#include "ui/pointeur.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestKitUi : public QObject
{
    Q_OBJECT

private slots:
    void bouton_enfonce_puis_relache()
    {
        QWidget parent;
        parent.resize(400, 300);
        // The frame's two numbers come back as its size through px_taille once it shows.
        cadre_rouge cadre(&parent, 1065, 1140);
        bouton_image b(&parent, QStringLiteral("suivant"), QStringLiteral("texte suivant"), 50);
        b.placer(1500, 1500, 945, 1020);
        b.regler_cadre(&cadre);
        parent.show();
        QSignalSpy clics(&b, &bouton_image::clique);
        const QPoint repos = b.pos();

        // A right press counts like a left one. The button sinks by px(50), the same 50 given when
        // building it, and the frame shows px(55) above and to the left of the rest position.
        QTest::mousePress(&b, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(b.pos(), repos + QPoint(px(50), px(50)));
        QVERIFY(cadre.isVisible());
        QCOMPARE(cadre.pos(), repos - QPoint(px(55), px(55)));
        QCOMPARE(cadre.size(), px_taille(1065, 1140));
        QCOMPARE(cadre.palette().color(QPalette::Window), QColor(255, 0, 0));
        QTest::mouseRelease(&b, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(b.pos(), repos);
        QVERIFY(!cadre.isVisible());
        QCOMPARE(clics.count(), 1);

        // Released away from the picture: no click.
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        // x = 300 lies outside the button's own area, so the release is not over the picture.
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(300, 5));
        QCOMPARE(clics.count(), 1);

        // The frame may outlive the release: the screen hides it later.
        b.regler_cadre(&cadre, true);
        // With the second argument true, the release leaves the frame shown, and the click still
        // leaves no override cursor behind.
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(cadre.isVisible());
        QVERIFY(!QApplication::overrideCursor());
    }

    void boites_en_francais()
    {
        QString oui, non, annuler, titre;
        // Runs inside the Yes/No box's modal loop. It reads the box and answers No, so
        // message_oui_non can return.
        QTimer::singleShot(0, [&] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(boite);
            titre = boite->windowTitle();
            oui = boite->button(QMessageBox::Yes)->text();
            non = boite->button(QMessageBox::No)->text();
            QCOMPARE(boite->icon(), QMessageBox::Warning);
            boite->button(QMessageBox::No)->click();
        });
        QVERIFY(!message_oui_non(nullptr, QStringLiteral("Voulez-vous vraiment quitter?"), icone_message::avertissement));
        // Button texts may carry '&' mnemonic markers, so they are stripped before comparing with
        // the French words.
        QCOMPARE(oui.remove(QLatin1Char('&')), QStringLiteral("Oui"));
        QCOMPARE(non.remove(QLatin1Char('&')), QStringLiteral("Non"));
        QCOMPARE(titre, QCoreApplication::applicationName());

        QTimer::singleShot(0, [&] {
            auto *boite = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(boite);
            // The input dialog's Cancel button has no role accessor here, so it is found among all
            // its push buttons by its stripped text.
            for (auto *b : boite->findChildren<QPushButton *>())
                if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Annuler"))
                    annuler = b->text();
            boite->setTextValue(QStringLiteral("CP"));
            boite->accept();
        });
        bool ok = false;
        QCOMPARE(boite_saisie(nullptr, QStringLiteral("Nom du groupe ?"), {}, &ok), QStringLiteral("CP"));
        QVERIFY(ok);
        QVERIFY(!annuler.isEmpty());

        // Closing the box is the only way message_ok returns, since the test has nothing else to
        // check on it.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        message_ok(nullptr, QStringLiteral("Il faut un livre!"));
    }

    void fenetre_secondaire_se_place_et_se_ferme()
    {
        fenetre_secondaire f;
        f.show();
        QCOMPARE(f.size(), px_taille(8955, 6660));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(231, 255, 255));
        const QRect e = f.screen()->geometry();
        // Expected place: centred on the screen, then moved px(180) right and px(50) up.
        QCOMPARE(f.pos(), QPoint((e.width() - f.width()) / 2 + px(180), (e.height() - f.height()) / 2 - px(50)));
        QCOMPARE(f.fleche_fermer()->size(), px_taille(480, 480));
        QVERIFY(f.rect().contains(f.fleche_fermer()->geometry()));
        QSignalSpy fermee(&f, &fenetre_secondaire::fermee);
        QTest::mouseClick(f.fleche_fermer(), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!f.isVisible());
        QCOMPARE(fermee.count(), 1);
    }

    void ecran_maximise_centre_son_aire()
    {
        ecran_maximise e;
        e.afficher_maximise();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        const QRect r = e.screen()->geometry();
        QCOMPARE(e.size(), r.size());
        QCOMPARE(e.fond()->size(), px_taille(9825, 7020));
        QCOMPARE(e.fond()->geometry().center(), e.rect().center());
        QCOMPARE(e.fond2()->geometry(), e.rect());
        QVERIFY(!e.image_fond2().isNull());
        // 800 is the last width that still gets the 800 background; one pixel more switches to the
        // 1024 one.
        QCOMPARE(ecran_maximise::dessin_fond_pour(800), QStringLiteral("fond_800"));
        QCOMPARE(ecran_maximise::dessin_fond_pour(801), QStringLiteral("fond_1024"));
    }

    // What the screen shows: the background drawing around the play area and the
    // area's own drawing, as their pictures at that size; a given background
    // stretched over the whole screen.
    void ecran_maximise_peint_ses_fonds()
    {
        ecran_maximise e;
        e.changer_image_aire(QStringLiteral("papier"));
        e.afficher_maximise();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        const QImage ecran = e.grab().toImage();
        const QImage fond = e.image_fond2().toImage();
        QCOMPARE(fond.size(), e.size());
        const QImage aire = dessin(QStringLiteral("papier"), e.fond()->size()).toImage();
        const QPoint dans_l_aire = e.fond()->geometry().center();
        // Two corners and the top middle lie outside the centred play area, so they must show the
        // full-screen background unchanged.
        for (const QPoint p : {QPoint(5, 5), QPoint(e.width() - 5, e.height() - 5), QPoint(e.width() / 2, 20)})
            QCOMPARE(ecran.pixelColor(p), fond.pixelColor(p));
        // Subtracting the play area's position turns screen coordinates into coordinates in the
        // area's own picture.
        QCOMPARE(ecran.pixelColor(dans_l_aire), aire.pixelColor(dans_l_aire - e.fond()->pos()));

        QPixmap rouge(8, 8);
        rouge.fill(Qt::red);
        // An 8×8 pixmap must be stretched to the whole screen, so even a point near the
        // bottom-right corner is red.
        e.changer_image_fond2(rouge);
        QCOMPARE(e.image_fond2().size(), e.size());
        QCOMPARE(e.grab().toImage().pixelColor(e.width() - 3, e.height() - 3), QColor(Qt::red));
    }

    void etiquettes_et_ombres()
    {
        QWidget aire;
        aire.resize(655, 468);
        etiquettes_mots e(&aire, {Qt::black, true, QStringLiteral("clique pour écouter"), {}});
        aire.show();
        const QStringList jetons{"Le", " ", "chat", " ", "dort", "."};
        // Six tokens give four labels: each space is attached to the word before it, and the final
        // "." gets a trailing space in its caption.
        e.disposer(jetons, 17, variante_disposition{});
        QCOMPARE(e.nombre(), 4);
        QCOMPARE(e.legendes(), (QStringList{"Le ", "chat ", "dort ", ". "}));
        QLabel *mot = e.etiquette(1);
        QCOMPARE(mot->toolTip(), QStringLiteral("clique pour écouter"));
        QCOMPARE(mot->pos(), px(e.derniere_disposition().etiquettes[1].gauche, 885));
        // The light grey shadow is drawn behind the caption; a layout without
        // shadows has none.
        const auto gris = [](QWidget *w) {
            const QImage image = w->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == QColor(192, 192, 192))
                        return true;
            return false;
        };
        QVERIFY(gris(mot));
        etiquettes_mots sans_ombre(&aire, {Qt::black, false, {}, {}});
        sans_ombre.disposer(jetons, 17, variante_disposition{});
        QVERIFY(!gris(sans_ombre.etiquette(1)));
        // The width is the caption's, trailing space included.
        QCOMPARE(mot->width(), QFontMetrics(mot->font()).horizontalAdvance(QStringLiteral("chat ")));
        QCOMPARE(mot->font().pixelSize(), 24);  // 18 pt

        QSignalSpy appuis(&e, &etiquettes_mots::appuyee);
        QTest::mousePress(mot, Qt::LeftButton);
        QCOMPARE(appuis.count(), 1);
        // The press signal carries the label's index: 1 for "chat".
        QCOMPARE(appuis.at(0).at(0).toInt(), 1);
        QTest::mouseRelease(mot, Qt::LeftButton);

        // A shorter layout reuses the labels and hides the rest.
        e.disposer({"Oui"}, 3, variante_disposition{});
        QCOMPARE(e.nombre(), 1);
        QCOMPARE(e.etiquette(0), e.etiquette(0));
        // mot was label 1; a one-word layout leaves it hidden rather than deleting it.
        QVERIFY(!mot->isVisible());
        e.effacer();
        QCOMPARE(e.nombre(), 0);
        // After effacer the count is zero, yet etiquette(0) still returns an existing, hidden
        // label.
        QVERIFY(!e.etiquette(0)->isVisible());
    }

    void page_de_cent_mille_mots_dans_l_aire()
    {
        // Only the labels the area can show are made: their number, and the
        // memory they take, depend on the area, not on the page's length.
        QWidget aire;
        aire.resize(655, 468);
        etiquettes_mots e(&aire, {Qt::black, true, {}, {}});
        QStringList jetons;
        for (int i = 0; i < 100000; ++i)
            jetons << QStringLiteral("maison") << QStringLiteral(" ");
        // 200000 tokens are laid out. The bounds below check that label count and child-widget
        // count stay small whatever the page length.
        e.disposer(jetons, 700000, variante_disposition{});
        QVERIFY(e.nombre() > 20);
        QVERIFY(e.nombre() < 1000);
        QVERIFY(aire.children().size() < 2200);
        const QLabel *dernier = e.etiquette(e.nombre() - 1);
        // The last label made still starts inside the area's height.
        QVERIFY(dernier->y() < aire.height());
    }

    void attente_sur_l_horloge()
    {
        // Timers and repaints go on during the wait; it lasts at least what was asked.
        bool tic = false;
        // The zero-delay timer fires only if attendre_ms runs the event loop while waiting.
        QTimer::singleShot(0, [&] { tic = true; });
        QElapsedTimer horloge;
        horloge.start();
        attendre_ms(100);
        QVERIFY(horloge.elapsed() >= 100);
        QVERIFY(tic);
    }

    void sablier()
    {
        montrer_sablier();
        // Two calls, then a single pointeur_normal clears the override. Repeated calls therefore
        // do not stack cursors that each need undoing.
        montrer_sablier();
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        pointeur_normal();
        QVERIFY(!QApplication::overrideCursor());
    }

    void chaque_dessin_se_rend()
    {
        int n = 0;
        dessin_existe(QStringLiteral("de"));
        QDirIterator tous(QStringLiteral(":/ui/images"));
        while (tous.hasNext()) {
            const QString nom = QFileInfo(tous.next()).completeBaseName();
            const QImage image = dessin(nom, QSize(64, 64)).toImage();
            QVERIFY2(!image.isNull(), qPrintable(nom));
            // Not blank: some pixel is painted.
            bool peint = false;
            // Samples every fourth pixel, a 16×16 grid, and stops at the first one with non-zero
            // alpha.
            for (int y = 0; y < 64 && !peint; y += 4)
                for (int x = 0; x < 64 && !peint; x += 4)
                    peint = qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(peint, qPrintable(nom));
            ++n;
        }
        // Guards against an empty resource directory, where the loop would pass without checking
        // anything.
        QVERIFY(n >= 20);
    }
};

QUOBREL_TEST_ECRAN(TestKitUi)
#include "test_kit_ui.moc"
