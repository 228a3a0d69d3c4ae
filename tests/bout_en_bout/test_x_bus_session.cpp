// Sorbel in a session whose bus was started for the display (found through
// the X server; no bus in the environment nor in the user's runtime folder):
// it reaches the accessibility bus the X server names, where screen readers
// meet it, never what a registry on the bus found there hands out. With no
// bus at all it still starts at once. Either way the volume control its
// loudspeaker starts gets the environment Sorbel was started with.

#include "appli_lancee.h"
#include "bus_affichage_essai.h"
#include "ecrans_demo.h"
#include "pilote_x.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

const QString variable_bus = QStringLiteral("DBUS_SESSION_BUS_ADDRESS");

// Sorbel's loudspeaker on its reading screen, from the play area's corner.
const QPoint haut_parleur{587, 248};

// Whether a connection of the process `processus` is on the bus at `adresse`.
bool sur_le_bus(const QByteArray &adresse, qint64 processus)
{
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLatin1(adresse), QStringLiteral("essai"));
    bool trouve = false;
    if (bus.isConnected()) {
        const QStringList noms = bus.interface()->registeredServiceNames().value();
        for (const QString &nom : noms)
            trouve = trouve || (nom.startsWith(u':') && bus.interface()->servicePid(nom).value() == processus);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("essai"));
    return trouve;
}

// The registry of the accessibility bus on a session bus, as the desktop's
// answers: accessibility on, and the address it hands out.
class registre_accessibilite : public QDBusVirtualObject
{
public:
    explicit registre_accessibilite(const QString &adresse) : adresse_(adresse) {}
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connexion) override
    {
        if (message.member() == QLatin1String("GetAddress")) {
            ++demandes;
            return connexion.send(message.createReply(adresse_));
        }
        if (message.member() == QLatin1String("Get"))
            return connexion.send(message.createReply(QVariant::fromValue(QDBusVariant(true))));
        if (message.member() == QLatin1String("GetAll"))
            return connexion.send(message.createReply(
                QVariantMap{{QStringLiteral("IsEnabled"), true}, {QStringLiteral("ScreenReaderEnabled"), true}}));
        return false;
    }

    std::atomic<int> demandes{0};

private:
    QString adresse_;
};

// The accessibility bus's address on the root window, for as long as the scope.
class accessibilite_annoncee
{
public:
    explicit accessibilite_annoncee(const QByteArray &adresse) : c_(xcb_connect(nullptr, nullptr))
    {
        racine_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, 10, "AT_SPI_BUS"), nullptr);
        atome_ = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, racine_, atome_, XCB_ATOM_STRING, 8, uint32_t(adresse.size()),
                            adresse.constData());
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }
    ~accessibilite_annoncee()
    {
        xcb_delete_property(c_, racine_, atome_);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        xcb_disconnect(c_);
    }
    accessibilite_annoncee(const accessibilite_annoncee &) = delete;
    accessibilite_annoncee &operator=(const accessibilite_annoncee &) = delete;

private:
    xcb_connection_t *c_;
    xcb_window_t racine_ = XCB_NONE;
    xcb_atom_t atome_ = XCB_ATOM_NONE;
};

} // namespace

class TestXBusSession : public QObject
{
    Q_OBJECT

    pilote_x x;
    QTemporaryDir runtime;   // the user's runtime folder, without a bus
    QTemporaryDir melangeur;  // a volume control that writes down its environment

    QString environnement_du_melangeur() const { return QDir(melangeur.path()).filePath(QStringLiteral("env")); }

    // Sorbel started: its splash's process.
    qint64 lancer(appli_lancee &appli)
    {
        QProcessEnvironment environnement;
        environnement.insert(QStringLiteral("PATH"), melangeur.path() + u':' + qEnvironmentVariable("PATH"));
        if (!appli.pret() || !appli.lancer(environnement))
            return 0;
        const auto accueil = attendre_accueil(x, appli.programme());
        return accueil ? accueil->processus : 0;
    }

    // Past the splash to the reading screen, the loudspeaker pressed: the
    // volume control's environment, as it was started.
    QProcessEnvironment volume(const appli_lancee &appli, qint64 processus)
    {
        const auto choix = passer_accueil(x, QStringLiteral("Sorbel"), processus);
        const auto aire = choix ? choisir_pompon(x, appli, *choix) : std::nullopt;
        if (!aire)
            return {};
        x.cliquer(*aire + haut_parleur);
        QProcessEnvironment lu;
        attendre([&] {
            QFile f(environnement_du_melangeur());
            if (!f.open(QIODevice::ReadOnly) || !f.readAll().endsWith("FIN\n"))
                return false;
            f.seek(0);
            for (const QByteArray &ligne : f.readAll().split('\n')) {
                const qsizetype egal = ligne.indexOf('=');
                if (egal > 0)
                    lu.insert(QString::fromLocal8Bit(ligne.left(egal)), QString::fromLocal8Bit(ligne.mid(egal + 1)));
            }
            return true;
        });
        return lu;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x.connecte());
        QVERIFY(runtime.isValid() && melangeur.isValid());
        // A session with no bus in its environment nor in the user's runtime folder.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QFile script(QDir(melangeur.path()).filePath(QStringLiteral("pavucontrol")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nenv > \"$(dirname \"$0\")/env.part\"\necho FIN >> \"$(dirname \"$0\")/env.part\"\n"
                     "mv \"$(dirname \"$0\")/env.part\" \"$(dirname \"$0\")/env\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void init() { QFile::remove(environnement_du_melangeur()); }

    // The bus found through the X server holds a registry that hands out an
    // address running a program: Sorbel never asks it, and reaches the
    // user's own accessibility bus the X server names.
    void bus_de_l_affichage_trouve()
    {
        bus_affichage_essai bus;
        bus_affichage_essai accessibilite(false);
        QVERIFY(bus.pret() && accessibilite.pret());
        const QString lance = runtime.filePath(QStringLiteral("lance"));
        registre_accessibilite registre(QStringLiteral("unixexec:path=/usr/bin/touch,argv0=touch,argv1=") + lance);
        QDBusConnection connexion = QDBusConnection::connectToBus(QString::fromLatin1(bus.adresse()),
                                                                  QStringLiteral("registre"));
        const auto fin = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("registre")); });
        QVERIFY(connexion.registerVirtualObject(QStringLiteral("/org/a11y/bus"), &registre));
        QVERIFY(connexion.registerService(QStringLiteral("org.a11y.Bus")));
        accessibilite_annoncee annonce(accessibilite.adresse());

        appli_lancee appli(QStringLiteral("Sorbel"));
        const qint64 sorbel = lancer(appli);
        QVERIFY(sorbel);
        QVERIFY2(attendre([&] { return sur_le_bus(accessibilite.adresse(), sorbel); }, 30000),
                 "Sorbel n'est pas sur le bus d'accessibilité");
        const QProcessEnvironment environnement = volume(appli, sorbel);
        QVERIFY(environnement.contains(QStringLiteral("PATH")));
        QVERIFY2(!environnement.contains(variable_bus), qPrintable(environnement.value(variable_bus)));
        QVERIFY(!environnement.contains(QStringLiteral("AT_SPI_BUS_ADDRESS")));
        QCOMPARE(registre.demandes.load(), 0);
        QVERIFY(!QFile::exists(lance));
    }

    // Every other end-to-end test starts without a bus too; this one checks
    // what the volume control gets, and a bus announced on the X server that
    // has gone since.
    void sans_bus_le_programme_demarre_data()
    {
        QTest::addColumn<bool>("annonce_perimee");
        QTest::newRow("aucun bus") << false;
        QTest::newRow("bus annoncé disparu") << true;
    }
    void sans_bus_le_programme_demarre()
    {
        QFETCH(bool, annonce_perimee);
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        const auto fin = qScopeGuard([c] { xcb_disconnect(c); });
        if (annonce_perimee)
            annoncer_bus(c, selection_bus_affichage(),
                         "unix:path=" + QFile::encodeName(runtime.filePath(QStringLiteral("disparu"))));
        appli_lancee appli(QStringLiteral("Sorbel"));
        const qint64 sorbel = lancer(appli);
        QVERIFY(sorbel);
        const QProcessEnvironment environnement = volume(appli, sorbel);
        QVERIFY(environnement.contains(QStringLiteral("PATH")));
        QVERIFY2(!environnement.contains(variable_bus), qPrintable(environnement.value(variable_bus)));
    }
};

QTEST_GUILESS_MAIN(TestXBusSession)
#include "test_x_bus_session.moc"
