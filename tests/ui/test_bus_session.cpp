// The session bus a program uses when its environment names none: the one
// started for the display, found on the X server without starting anything;
// none at all when there is none; and the programs it starts get the
// environment it was started with.

#include "application_essai.h"
#include "bus_affichage_essai.h"
#include "ui/bus_session.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char *const variable_bus = "DBUS_SESSION_BUS_ADDRESS";

// This test's own environment as a program might be started: the variable
// and the runtime folder put back as they were when it ends.
class environnement_garde
{
public:
    environnement_garde() : bus_(qgetenv(variable_bus)), a_bus_(qEnvironmentVariableIsSet(variable_bus)),
                            runtime_(qgetenv("XDG_RUNTIME_DIR")) {}
    ~environnement_garde()
    {
        if (a_bus_)
            qputenv(variable_bus, bus_);
        else
            qunsetenv(variable_bus);
        qputenv("XDG_RUNTIME_DIR", runtime_);
    }

private:
    QByteArray bus_;
    bool a_bus_;
    QByteArray runtime_;
};

} // namespace

class TestBusSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(selection_bus_affichage().split('_').last().size(), 32);  // the machine's id was read
    }

    // What another client of the server announced, read as the program reads it.
    void adresse_annoncee_data()
    {
        QTest::addColumn<QByteArray>("selection");
        QTest::addColumn<QByteArray>("adresse");
        QTest::addColumn<QByteArray>("lue");
        const QByteArray la_notre = selection_bus_affichage();
        const QByteArray socket = "unix:abstract=/tmp/dbus-essai,guid=0123456789abcdef0123456789abcdef";
        QTest::newRow("rien d'annoncé") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("pour cet utilisateur") << la_notre << socket << socket;
        QTest::newRow("plusieurs sockets") << la_notre << QByteArray("unix:path=/tmp/b;tcp:host=localhost,port=4")
                                           << QByteArray("unix:path=/tmp/b;tcp:host=localhost,port=4");
        QTest::newRow("pour un autre utilisateur")
            << QByteArray(la_notre).replace("_SELECTION_", "_SELECTION_autre") << socket << QByteArray();
        QTest::newRow("fenêtre sans adresse") << la_notre << QByteArray() << QByteArray();
        QTest::newRow("adresse vide") << la_notre << QByteArray("") << QByteArray();
        // Addresses that would run a program or start a bus are not taken.
        QTest::newRow("un programme à lancer") << la_notre << QByteArray("unixexec:path=/bin/sh") << QByteArray();
        QTest::newRow("un bus à démarrer") << la_notre << QByteArray("unix:path=/tmp/b;autolaunch:") << QByteArray();
    }
    void adresse_annoncee()
    {
        QFETCH(QByteArray, selection);
        QFETCH(QByteArray, adresse);
        QFETCH(QByteArray, lue);
        xcb_connection_t *autre = xcb_connect(nullptr, nullptr);
        if (!selection.isEmpty())
            annoncer_bus(autre, selection, adresse);
        const std::optional<QByteArray> trouvee = bus_de_l_affichage();
        QCOMPARE(trouvee.value_or(QByteArray()), lue);
        QCOMPARE(trouvee.has_value(), !lue.isEmpty());
        xcb_disconnect(autre);
        QTRY_VERIFY(!bus_de_l_affichage());  // gone with the client that announced it
    }

    // The address the program takes, and the one the programs it starts get.
    void bus_choisi()
    {
        environnement_garde garde;
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString variable = QString::fromLatin1(variable_bus);

        // The environment names one: it is kept, for both.
        qputenv(variable_bus, "unix:path=/tmp/le-sien");
        QVERIFY(!choisir_bus_de_session());
        QCOMPARE(qgetenv(variable_bus), QByteArray("unix:path=/tmp/le-sien"));
        QCOMPARE(environnement_des_programmes_lances().value(variable), QStringLiteral("unix:path=/tmp/le-sien"));

        // None anywhere: an address that names none, for the program only.
        qunsetenv(variable_bus);
        QVERIFY(choisir_bus_de_session());
        QCOMPARE(qgetenv(variable_bus), QByteArray("unix:path=/dev/null"));
        QVERIFY(!environnement_des_programmes_lances().contains(variable));

        // A bus started for the display: the program uses it; the programs it
        // starts find it as they would have.
        {
            bus_affichage_essai bus;
            QVERIFY(bus.pret());
            qunsetenv(variable_bus);
            QVERIFY(choisir_bus_de_session());
            QCOMPARE(qgetenv(variable_bus), bus.adresse());
            QVERIFY(!environnement_des_programmes_lances().contains(variable));

            // The user's own bus comes first: the library finds it by itself.
            QFile prise(QDir(runtime.path()).filePath(QStringLiteral("bus")));
            QVERIFY(prise.open(QIODevice::WriteOnly));
            prise.close();
            qunsetenv(variable_bus);
            QVERIFY(!choisir_bus_de_session());
            QVERIFY(!qEnvironmentVariableIsSet(variable_bus));
            QVERIFY(!environnement_des_programmes_lances().contains(variable));
        }
    }
};

QUOBREL_TEST_ECRAN(TestBusSession)
#include "test_bus_session.moc"
