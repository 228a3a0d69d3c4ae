// The suite's multi-line box on an X server of its own: with nothing in the
// clipboard or the selection (nothing was copied, or the program that copied
// has quit), every road of a paste leaves the typed text as it was and the
// program running; with text another program holds, the paste still works.

#include "application_essai.h"
#include "ui/zone_texte.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Chemin = std::function<void(zone_texte &)>;

QAction *action_coller(QMenu &menu)
{
    for (QAction *a : menu.actions())
        if (a->objectName() == QLatin1String("edit-paste"))
            return a;
    return nullptr;
}

// What a drop from another program brings, dropped at the caret.
void deposer(zone_texte &zone, QMimeData *offre)
{
    const QPoint ici = zone.cursorRect().center();
    QDragEnterEvent entree(ici, Qt::CopyAction, offre, Qt::LeftButton, {});
    QCoreApplication::sendEvent(zone.viewport(), &entree);
    QDropEvent depot(ici, Qt::CopyAction, offre, Qt::LeftButton, {});
    QCoreApplication::sendEvent(zone.viewport(), &depot);
}

// Every way a user pastes, by keys, the mouse or the menu.
void ajouter_chemins()
{
    QTest::addColumn<Chemin>("coller");
    QTest::newRow("Ctrl+V") << Chemin([](zone_texte &z) { QTest::keyClick(&z, Qt::Key_V, Qt::ControlModifier); });
    QTest::newRow("Maj+Inser") << Chemin([](zone_texte &z) { QTest::keyClick(&z, Qt::Key_Insert, Qt::ShiftModifier); });
    QTest::newRow("clic du milieu") << Chemin([](zone_texte &z) {
        QTest::mouseClick(z.viewport(), Qt::MiddleButton, {}, z.cursorRect().center());
    });
    QTest::newRow("menu Coller") << Chemin([](zone_texte &z) {
        std::unique_ptr<QMenu> menu(z.createStandardContextMenu());
        QAction *coller = action_coller(*menu);
        QVERIFY(coller);
        coller->trigger();
    });
}

// xclip, another program, holding `texte` as `selection` ("clipboard" or "primary").
class autre_programme
{
public:
    autre_programme(const QString &selection, const QString &texte)
    {
        processus_.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"), selection});
        processus_.waitForStarted();
        processus_.write(texte.toUtf8());
        processus_.closeWriteChannel();
    }
    // It quits: nothing owns what it held.
    ~autre_programme()
    {
        processus_.kill();
        processus_.waitForFinished();
    }

private:
    QProcess processus_;
};

// Waits until the clipboard (or the selection) offers `texte`, or offers nothing.
bool offre(QClipboard::Mode mode, const QString &texte)
{
    return QTest::qWaitFor([&] {
        const QMimeData *m = QGuiApplication::clipboard()->mimeData(mode);
        return m && m->text() == texte && m->formats().isEmpty() == texte.isEmpty();
    });
}

} // namespace

class TestZoneTexte : public QObject
{
    Q_OBJECT

    zone_texte zone;

    void taper(const QString &texte)
    {
        zone.clear();
        QTest::keyClicks(&zone, texte);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb"));
        zone.resize(300, 200);
        zone.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zone));
    }

    void rien_a_coller_le_texte_reste_data() { ajouter_chemins(); }
    void rien_a_coller_le_texte_reste()
    {
        QFETCH(Chemin, coller);
        // Nothing was ever copied on this server; then a program copies and quits.
        for (bool copie_puis_partie : {false, true}) {
            if (copie_puis_partie) {
                autre_programme presse_papiers(QStringLiteral("clipboard"), QStringLiteral("parti"));
                autre_programme selection(QStringLiteral("primary"), QStringLiteral("parti"));
                QVERIFY(offre(QClipboard::Clipboard, QStringLiteral("parti")));
                QVERIFY(offre(QClipboard::Selection, QStringLiteral("parti")));
            }
            QVERIFY(offre(QClipboard::Clipboard, QString()));
            QVERIFY(offre(QClipboard::Selection, QString()));
            taper(QStringLiteral("le chat dort"));
            coller(zone);
            QCOMPARE(zone.toPlainText(), QStringLiteral("le chat dort"));
            std::unique_ptr<QMenu> menu(zone.createStandardContextMenu());
            QVERIFY(action_coller(*menu));
            QVERIFY(!action_coller(*menu)->isEnabled());
        }
    }

    void texte_copie_ailleurs_colle_data() { ajouter_chemins(); }
    void texte_copie_ailleurs_colle()
    {
        QFETCH(Chemin, coller);
        // The middle click takes the selection, the others the clipboard. The
        // text is copied from a PDF, its accent apart from its letter: it comes
        // composed, "ê" one character.
        const QString copie = QStringLiteral(" et re\u0302ve");
        autre_programme presse_papiers(QStringLiteral("clipboard"), copie);
        autre_programme selection(QStringLiteral("primary"), copie);
        QVERIFY(offre(QClipboard::Clipboard, copie));
        QVERIFY(offre(QClipboard::Selection, copie));
        taper(QStringLiteral("le chat dort"));
        coller(zone);
        QCOMPARE(zone.toPlainText(), QStringLiteral("le chat dort et rêve"));
    }

    // A drop brings its text, or nothing when it offers none.
    void depot()
    {
        taper(QStringLiteral("le chat"));
        QMimeData vide;
        deposer(zone, &vide);
        QCOMPARE(zone.toPlainText(), QStringLiteral("le chat"));
        QMimeData image;
        image.setImageData(QImage(4, 4, QImage::Format_RGB32));
        deposer(zone, &image);
        QCOMPARE(zone.toPlainText(), QStringLiteral("le chat"));
        QMimeData texte;
        texte.setHtml(QStringLiteral("<b>gros</b>"));
        texte.setText(QStringLiteral("gros "));
        zone.moveCursor(QTextCursor::Start);
        deposer(zone, &texte);
        QCOMPARE(zone.toPlainText(), QStringLiteral("gros le chat"));
        QVERIFY(!zone.document()->toHtml().contains(QLatin1String("font-weight:700")));
    }
};

QUOBREL_TEST_ECRAN(TestZoneTexte)
#include "test_zone_texte.moc"
