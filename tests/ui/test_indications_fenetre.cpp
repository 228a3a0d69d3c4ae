// What the windows tell the window manager, read back from the X server: a
// window shown over another stands out of the task bar and offers no minimise,
// a main window stays in the task bar, and a window over another that is
// minimised anyway comes straight back.

#include "application_essai.h"
#include "ui/ecran_maximise.h"
#include "ui/indications_fenetre.h"

#include <QDialog>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace {

xcb_connection_t *connexion()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atome(const char *nom)
{
    xcb_intern_atom_reply_t *r =
        xcb_intern_atom_reply(connexion(), xcb_intern_atom(connexion(), 0, uint16_t(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

QList<quint32> valeurs(const QWidget &w, const char *propriete)
{
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        connexion(),
        xcb_get_property(connexion(), 0, xcb_window_t(w.winId()), atome(propriete), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr);
    QList<quint32> liste;
    if (r && r->format == 32) {
        const auto *v = static_cast<const quint32 *>(xcb_get_property_value(r));
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i)
            liste.append(v[i]);
    }
    std::free(r);
    return liste;
}

bool hors_barre(const QWidget &w)
{
    return valeurs(w, "_NET_WM_STATE").contains(atome("_NET_WM_STATE_SKIP_TASKBAR"));
}

// Whether the manager may minimise `w`: no Motif functions named, or minimise among them.
bool reduction_offerte(const QWidget &w)
{
    const QList<quint32> motif = valeurs(w, "_MOTIF_WM_HINTS");
    const quint32 fonctions = 1, reduire = 1u << 3;
    return motif.size() < 2 || !(motif.at(0) & fonctions) || (motif.at(1) & reduire);
}

using Fabrique = std::function<QWidget *(QWidget *principale)>;

} // namespace

Q_DECLARE_METATYPE(Fabrique)

class TestIndicationsFenetre : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb"));
        indiquer_fenetres_au_dessus();
    }

    void fenetre_selon_sa_place_data()
    {
        QTest::addColumn<Fabrique>("fabrique");
        QTest::addColumn<bool>("au_dessus");
        QTest::addColumn<bool>("reductible");
        QTest::newRow("dialogue de Qt sur la fenêtre")
            << Fabrique([](QWidget *p) { return new QDialog(p); }) << true << false;
        QTest::newRow("fenêtre sans cadre sur la fenêtre")
            << Fabrique([](QWidget *p) { return new QWidget(p, Qt::Dialog | Qt::FramelessWindowHint); }) << true
            << false;
        QTest::newRow("titre sans bouton sur la fenêtre")
            << Fabrique([](QWidget *p) {
                   return new QWidget(p, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
               })
            << true << false;
        QTest::newRow("écran maximisé sur la fenêtre")
            << Fabrique([](QWidget *p) { return new ecran_maximise(p); }) << true << false;
        QTest::newRow("écran maximisé principal")
            << Fabrique([](QWidget *) { return new ecran_maximise(); }) << false << false;
        QTest::newRow("fenêtre principale") << Fabrique([](QWidget *) { return new QWidget(); }) << false << true;
    }
    void fenetre_selon_sa_place()
    {
        QFETCH(Fabrique, fabrique);
        QFETCH(bool, au_dessus);
        QFETCH(bool, reductible);
        QWidget principale;
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        std::unique_ptr<QWidget> fenetre(fabrique(&principale));
        fenetre->resize(200, 100);
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        QCOMPARE(hors_barre(*fenetre), au_dessus);
        QCOMPARE(reduction_offerte(*fenetre), reductible);
        QVERIFY(!hors_barre(principale));
        // Shown again, it says it again (a manager clears the state of a window it lets go).
        fenetre->hide();
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        QCOMPARE(hors_barre(*fenetre), au_dessus);
    }

    // A window over another minimised anyway comes back, as it was: a
    // maximised screen stays maximised.
    void fenetre_au_dessus_revient()
    {
        QWidget principale;
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        ecran_maximise ecran(&principale);
        ecran.afficher_maximise();
        QVERIFY(QTest::qWaitForWindowExposed(&ecran));
        ecran.showMinimized();
        QTRY_VERIFY(!ecran.isMinimized());
        QVERIFY(ecran.isMaximized());
        QVERIFY(ecran.isVisible());
    }
};

QUOBREL_TEST_ECRAN(TestIndicationsFenetre)
#include "test_indications_fenetre.moc"
