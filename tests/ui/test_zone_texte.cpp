// The suite's multi-line box on an X server of its own: with nothing in the
// clipboard or the selection (nothing was copied, or the program that copied
// has quit), every road of a paste leaves the typed text as it was and the
// program running; with text another program holds, the paste still works;
// a program that holds the clipboard and never answers is asked once; a
// paste of two million characters is taken at once.

#include "application_essai.h"
#include "ui/zone_texte.h"

#include <QAction>
#include <QBoxLayout>
#include <QLineEdit>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <xcb/xcb.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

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

// Every way a user pastes, by keys, the mouse or (`menu`) the menu.
void ajouter_chemins(bool menu = true)
{
    QTest::addColumn<Chemin>("coller");
    QTest::newRow("Ctrl+V") << Chemin([](zone_texte &z) { QTest::keyClick(&z, Qt::Key_V, Qt::ControlModifier); });
    QTest::newRow("Maj+Inser") << Chemin([](zone_texte &z) { QTest::keyClick(&z, Qt::Key_Insert, Qt::ShiftModifier); });
    QTest::newRow("clic du milieu") << Chemin([](zone_texte &z) {
        QTest::mouseClick(z.viewport(), Qt::MiddleButton, {}, z.cursorRect().center());
    });
    if (!menu)
        return;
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

// A program that takes the clipboard and the selection and then never sends
// what it is asked for: with `liste`, it answers the request for its list of
// formats (text among them), never that for the text; without, it answers
// nothing at all. It runs on a connection and a thread of its own.
class proprietaire_muet
{
public:
    explicit proprietaire_muet(bool liste) : liste_(liste)
    {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_))
            return;
        const xcb_screen_t *ecran = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        fenetre_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, fenetre_, ecran->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, ecran->root_visual, 0, nullptr);
        for (const char *nom : {"CLIPBOARD", "PRIMARY"})
            xcb_set_selection_owner(c_, fenetre_, atome(nom), XCB_CURRENT_TIME);
        cibles_ = atome("TARGETS");
        formats_ = {cibles_, atome("UTF8_STRING"), atome("text/plain;charset=utf-8")};
        xcb_flush(c_);
        fil_ = std::thread([this] { servir(); });
    }
    ~proprietaire_muet()
    {
        fin_ = true;
        if (fil_.joinable())
            fil_.join();
        if (c_)
            xcb_disconnect(c_);
    }
    bool pret() const { return fil_.joinable(); }

private:
    xcb_atom_t atome(const char *nom)
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(strlen(nom)), nom), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        free(r);
        return a;
    }
    void servir()
    {
        while (!fin_) {
            xcb_generic_event_t *e = xcb_poll_for_event(c_);
            if (!e) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            const auto *demande = reinterpret_cast<xcb_selection_request_event_t *>(e);
            if ((e->response_type & 0x7f) == XCB_SELECTION_REQUEST && liste_ && demande->target == cibles_) {
                xcb_change_property(c_, XCB_PROP_MODE_REPLACE, demande->requestor, demande->property, XCB_ATOM_ATOM,
                                    32, uint32_t(formats_.size()), formats_.data());
                xcb_selection_notify_event_t reponse{};
                reponse.response_type = XCB_SELECTION_NOTIFY;
                reponse.time = demande->time;
                reponse.requestor = demande->requestor;
                reponse.selection = demande->selection;
                reponse.target = demande->target;
                reponse.property = demande->property;
                xcb_send_event(c_, 0, demande->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&reponse));
                xcb_flush(c_);
            }
            free(e);
        }
    }

    bool liste_;
    xcb_connection_t *c_ = nullptr;
    xcb_window_t fenetre_ = 0;
    xcb_atom_t cibles_ = 0;
    std::vector<xcb_atom_t> formats_;
    std::atomic<bool> fin_ = false;
    std::thread fil_;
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

    // Tab and Shift+Tab leave the box for the next and previous controls, as
    // from any other box, and write nothing into its text.
    void tab_passe_au_controle_voisin()
    {
        QWidget fenetre;
        auto *avant = new QLineEdit(&fenetre);
        auto *boite = new zone_texte(&fenetre);
        auto *apres = new QLineEdit(&fenetre);
        auto *disposition = new QVBoxLayout(&fenetre);
        for (QWidget *w : {static_cast<QWidget *>(avant), static_cast<QWidget *>(boite), static_cast<QWidget *>(apres)})
            disposition->addWidget(w);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        boite->setPlainText(QStringLiteral("Pompon dort."));
        boite->setFocus();
        QTest::keyClick(boite, Qt::Key_Tab);
        QCOMPARE(fenetre.focusWidget(), apres);
        boite->setFocus();
        QTest::keyClick(boite, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fenetre.focusWidget(), avant);
        QCOMPARE(boite->toPlainText(), QStringLiteral("Pompon dort."));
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

    // A program holds the clipboard and the selection and never sends them:
    // a paste costs the system's wait (5 s) once, never twice, and leaves the
    // text as typed.
    void proprietaire_qui_ne_repond_pas_data()
    {
        // The menu's own look at the clipboard, as it opens, is a step of its own.
        ajouter_chemins(false);
    }
    void proprietaire_qui_ne_repond_pas()
    {
        QFETCH(Chemin, coller);
        for (const bool liste : {false, true}) {
            proprietaire_muet muet(liste);
            QVERIFY(muet.pret());
            taper(QStringLiteral("le chat dort"));
            QElapsedTimer duree;
            duree.start();
            coller(zone);
            const qint64 ms = duree.elapsed();
            QCOMPARE(zone.toPlainText(), QStringLiteral("le chat dort"));
            QVERIFY2(ms < 8000, qPrintable(QStringLiteral("%1 ms (liste %2)").arg(ms).arg(liste)));
        }
    }

    // Two million characters brought in (a drop takes the paste's road, the
    // transfer between programs aside): in a box bounded to what it can hold,
    // refused at once, saying why, the text as typed; within the bound, taken.
    void texte_au_dela_de_la_borne_refuse_aussitot()
    {
        QString enorme;
        enorme.reserve(2'000'100);
        const QString phrase = QStringLiteral("Le petit chat gris dort au soleil près de la fenêtre. ");
        while (enorme.size() < 2'000'000)
            enorme += phrase;
        zone.borner([](const QString &t) { return t.size() > 1'000'000 ? QStringLiteral("trop long") : QString(); });
        QSignalSpy refus(&zone, &zone_texte::collage_refuse);
        taper(QStringLiteral("x"));
        // Refused before the document is touched: nothing inserted, then taken out.
        QSignalSpy changements(zone.document(), &QTextDocument::contentsChange);
        QMimeData offre;
        offre.setText(enorme);
        deposer(zone, &offre);
        QCoreApplication::processEvents();
        QCOMPARE(zone.toPlainText(), QStringLiteral("x"));
        QCOMPARE(changements.size(), 0);
        QCOMPARE(refus.size(), 1);
        QCOMPARE(refus.at(0).at(0).toString(), QStringLiteral("trop long"));
        // Within the bound, taken.
        offre.setText(QStringLiteral(" et le chien"));
        deposer(zone, &offre);
        QCOMPARE(zone.toPlainText(), QStringLiteral("x et le chien"));
        QCOMPARE(refus.size(), 1);
        zone.borner({});
        zone.clear();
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

    // A word wider than the box is broken anywhere, laid out and drawn at
    // once, whether set or pasted; a text of ordinary words, and the box once
    // the long word is gone, keep the box's own wrap mode.
    void mot_plus_large_que_la_zone()
    {
        const QString mot(200'000, u'a');
        zone.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        zone.setPlainText(QStringLiteral("Le petit chat gris dort au soleil. ").repeated(500));
        QCOMPARE(zone.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        for (const bool coller : {false, true}) {
            if (coller) {
                zone.clear();
                QMimeData offre;
                offre.setText(mot);
                deposer(zone, &offre);
            } else {
                zone.setPlainText(QStringLiteral("Un ") + mot);
            }
            zone.viewport()->repaint();
            QCOMPARE(zone.wordWrapMode(), QTextOption::WrapAnywhere);
            QVERIFY(zone.document()->documentLayout()->documentSize().height() > 100);
        }
        zone.setPlainText(QStringLiteral("anticonstitutionnellement"));
        QCOMPARE(zone.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        zone.clear();
    }
};

QUOBREL_TEST_ECRAN(TestZoneTexte)
#include "test_zone_texte.moc"
