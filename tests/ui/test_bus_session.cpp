// The session bus a program uses when its environment names none: the one
// started for the display, found on the X server without starting anything,
// when it is the user's own socket; none at all when there is none; the
// accessibility bus the X server names taken only when it is the user's own,
// and never the one a bus found there would hand out; and the programs it
// starts get the environment it was started with.

#include "application_essai.h"
#include "bus_affichage_essai.h"
#include "ui/bus_session.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char *const variable_bus = "DBUS_SESSION_BUS_ADDRESS";

const char *const variable_accessibilite = "AT_SPI_BUS_ADDRESS";

// A variable put back as it was when the scope ends.
class variable_gardee
{
public:
    explicit variable_gardee(const char *nom) : nom_(nom), valeur_(qgetenv(nom)), posee_(qEnvironmentVariableIsSet(nom)) {}
    ~variable_gardee()
    {
        if (posee_)
            qputenv(nom_, valeur_);
        else
            qunsetenv(nom_);
    }
    variable_gardee(const variable_gardee &) = delete;
    variable_gardee &operator=(const variable_gardee &) = delete;

private:
    const char *nom_;
    QByteArray valeur_;
    bool posee_;
};

// This test's own environment as a program might be started: the variables
// put back as they were when it ends.
struct environnement_garde
{
    variable_gardee bus{variable_bus}, accessibilite{variable_accessibilite}, runtime{"XDG_RUNTIME_DIR"};
};

// A Unix socket listened on (never accepting: the checks only connect), at a
// path or under an abstract name: by this
// process, or by a child run as another user (`nobody`, when the test runs as
// root; otherwise not made, pret() false).
class prise_ecoutee
{
public:
    prise_ecoutee(const QByteArray &nom, bool abstrait, bool autre_utilisateur = false) : nom_(nom), abstrait_(abstrait)
    {
        if (!autre_utilisateur) {
            prise_ = ecouter();
            return;
        }
        int tube[2];
        if (::getuid() != 0 || ::pipe(tube) != 0)
            return;
        enfant_ = ::fork();
        if (enfant_ == 0) {
            // Gone with the test, and holding none of its outputs.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (int f : {0, 1, 2, tube[0]})
                ::close(f);
            const char pret = ::setgid(65534) == 0 && ::setuid(65534) == 0 && ecouter() >= 0 ? 1 : 0;
            if (::write(tube[1], &pret, 1) == 1)
                ::pause();
            ::_exit(0);
        }
        ::close(tube[1]);
        char pret = 0;
        if (enfant_ > 0 && ::read(tube[0], &pret, 1) == 1 && pret == 1)
            prise_ = 0;
        ::close(tube[0]);
    }
    ~prise_ecoutee()
    {
        if (enfant_ > 0) {
            ::kill(enfant_, SIGKILL);
            ::waitpid(enfant_, nullptr, 0);
        } else if (prise_ >= 0) {
            ::close(prise_);
        }
        if (!abstrait_)
            ::unlink(nom_.constData());
    }
    prise_ecoutee(const prise_ecoutee &) = delete;
    prise_ecoutee &operator=(const prise_ecoutee &) = delete;

    bool pret() const { return prise_ >= 0; }
    QByteArray adresse() const { return (abstrait_ ? "unix:abstract=" : "unix:path=") + nom_; }

private:
    int ecouter() const
    {
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path + (abstrait_ ? 1 : 0), nom_.constData(), size_t(nom_.size()));
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const socklen_t longueur = socklen_t(offsetof(sockaddr_un, sun_path) + (abstrait_ ? 1 : 0) + size_t(nom_.size()));
        if (s < 0 || ::bind(s, reinterpret_cast<const sockaddr *>(&a), longueur) != 0 || ::listen(s, SOMAXCONN) != 0) {
            if (s >= 0)
                ::close(s);
            return -1;
        }
        return s;
    }

    QByteArray nom_;
    bool abstrait_;
    int prise_ = -1;
    pid_t enfant_ = -1;
};

// The accessibility bus's address written on the root window by another
// client of the server (null: none), taken away when the scope ends.
class accessibilite_sur_le_serveur
{
public:
    explicit accessibilite_sur_le_serveur(const QByteArray &adresse) : c_(xcb_connect(nullptr, nullptr))
    {
        racine_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, 10, "AT_SPI_BUS"), nullptr);
        atome_ = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        if (!adresse.isNull())
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, racine_, atome_, XCB_ATOM_STRING, 8, uint32_t(adresse.size()),
                                adresse.constData());
        else
            xcb_delete_property(c_, racine_, atome_);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }
    ~accessibilite_sur_le_serveur()
    {
        xcb_delete_property(c_, racine_, atome_);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        xcb_disconnect(c_);
    }
    accessibilite_sur_le_serveur(const accessibilite_sur_le_serveur &) = delete;
    accessibilite_sur_le_serveur &operator=(const accessibilite_sur_le_serveur &) = delete;

private:
    xcb_connection_t *c_;
    xcb_window_t racine_ = XCB_NONE;
    xcb_atom_t atome_ = XCB_ATOM_NONE;
};

} // namespace

class TestBusSession : public QObject
{
    Q_OBJECT

    // Where the session bus comes from.
    static constexpr int du_bureau = 0, de_l_affichage = 1, sans_bus = 2;

    QTemporaryDir dossier;
    std::unique_ptr<prise_ecoutee> la_notre, abstraite, etrangere;
    QByteArray sans_ecoute, fichier;

private slots:
    void initTestCase()
    {
        QCOMPARE(selection_bus_affichage().split('_').last().size(), 32);  // the machine's id was read
        QVERIFY(dossier.isValid());
        const QByteArray d = QFile::encodeName(dossier.path());
        la_notre = std::make_unique<prise_ecoutee>(d + "/la-notre", false);
        abstraite = std::make_unique<prise_ecoutee>("quobrel-essai-" + QByteArray::number(qint64(::getpid())), true);
        etrangere = std::make_unique<prise_ecoutee>("quobrel-autre-" + QByteArray::number(qint64(::getpid())), true, true);
        QVERIFY(la_notre->pret() && abstraite->pret());
        sans_ecoute = d + "/personne";
        fichier = d + "/fichier";
        QFile f(QString::fromLocal8Bit(fichier));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    // Only the user's own Unix sockets, whatever else the address names.
    void adresse_de_l_utilisateur_data()
    {
        QTest::addColumn<QByteArray>("adresse");
        QTest::addColumn<bool>("prise");
        const QByteArray notre = la_notre->adresse();
        QTest::newRow("chemin") << notre << true;
        QTest::newRow("nom abstrait, guid") << abstraite->adresse() + ",guid=0123456789abcdef0123456789abcdef" << true;
        QTest::newRow("deux prises à lui") << notre + ';' + abstraite->adresse() << true;
        QTest::newRow("chemin écrit %XX") << QByteArray(notre).replace("/la-notre", "%2fla%2dnotre") << true;
        QTest::newRow("personne n'écoute") << "unix:path=" + sans_ecoute << false;
        QTest::newRow("un fichier") << "unix:path=" + fichier << false;
        QTest::newRow("puis un port") << notre + ";tcp:host=localhost,port=4" << false;
        QTest::newRow("un port") << QByteArray("tcp:host=localhost,port=4") << false;
        QTest::newRow("un programme à lancer") << QByteArray("unixexec:path=/bin/sh") << false;
        QTest::newRow("un bus à démarrer") << QByteArray("autolaunch:") << false;
        QTest::newRow("un dossier où en créer") << QByteArray("unix:tmpdir=/tmp") << false;
        QTest::newRow("une clé inconnue") << notre + ",runtime=yes" << false;
        QTest::newRow("deux chemins") << notre + ",path=" + sans_ecoute << false;
        QTest::newRow("échappement coupé") << notre + "%2" << false;
        QTest::newRow("vide") << QByteArray() << false;
        QTest::newRow(";") << QByteArray(";") << false;
        if (etrangere->pret())
            QTest::newRow("la prise d'un autre utilisateur") << etrangere->adresse() << false;
    }
    void adresse_de_l_utilisateur()
    {
        QFETCH(QByteArray, adresse);
        QFETCH(bool, prise);
        QCOMPARE(::adresse_de_l_utilisateur(adresse), prise);
    }

    // What another client of the server announced, read as the program reads it.
    void adresse_annoncee_data()
    {
        QTest::addColumn<QByteArray>("selection");
        QTest::addColumn<QByteArray>("adresse");
        QTest::addColumn<QByteArray>("lue");
        const QByteArray selection = selection_bus_affichage();
        const QByteArray socket = abstraite->adresse() + ",guid=0123456789abcdef0123456789abcdef";
        const QByteArray deux = la_notre->adresse() + ';' + abstraite->adresse();
        QTest::newRow("rien d'annoncé") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("pour cet utilisateur") << selection << socket << socket;
        QTest::newRow("plusieurs sockets") << selection << deux << deux;
        QTest::newRow("pour un autre utilisateur")
            << QByteArray(selection).replace("_SELECTION_", "_SELECTION_autre") << socket << QByteArray();
        QTest::newRow("fenêtre sans adresse") << selection << QByteArray() << QByteArray();
        QTest::newRow("adresse vide") << selection << QByteArray("") << QByteArray();
        // Addresses that would run a program, start a bus, or reach another
        // user's bus or another machine are not taken.
        QTest::newRow("un programme à lancer") << selection << QByteArray("unixexec:path=/bin/sh") << QByteArray();
        QTest::newRow("un bus à démarrer") << selection << la_notre->adresse() + ";autolaunch:" << QByteArray();
        QTest::newRow("un port") << selection << QByteArray("tcp:host=localhost,port=4") << QByteArray();
        if (etrangere->pret())
            QTest::newRow("la prise d'un autre utilisateur") << selection << etrangere->adresse() << QByteArray();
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

    // The accessibility bus Qt's bridge will reach, as the program leaves it
    // named where the bridge looks first; and what the programs it starts get.
    void accessibilite_epinglee_data()
    {
        QTest::addColumn<int>("bus");
        QTest::addColumn<QByteArray>("sur_le_serveur");  // null: none
        QTest::addColumn<QByteArray>("nommee");          // by the environment; null: none
        QTest::addColumn<QByteArray>("epinglee");        // null: left to the bridge
        const QByteArray notre = la_notre->adresse(), aucun = "unix:path=/dev/null", rien;
        const QByteArray programme = "unixexec:path=/usr/bin/touch,argv1=" + sans_ecoute;
        QTest::newRow("bus du bureau, rien sur le serveur") << du_bureau << rien << rien << rien;
        QTest::newRow("bus du bureau, la prise de l'utilisateur") << du_bureau << notre << rien << notre;
        QTest::newRow("bus du bureau, un programme à lancer") << du_bureau << programme << rien << aucun;
        QTest::newRow("bus du bureau, personne n'écoute") << du_bureau << "unix:path=" + sans_ecoute << rien << aucun;
        QTest::newRow("bus de l'affichage, rien sur le serveur") << de_l_affichage << rien << rien << aucun;
        QTest::newRow("bus de l'affichage, la prise de l'utilisateur") << de_l_affichage << notre << rien << notre;
        QTest::newRow("bus de l'affichage, un port") << de_l_affichage << QByteArray("tcp:host=localhost,port=4")
                                                      << rien << aucun;
        QTest::newRow("aucun bus, un programme à lancer") << sans_bus << programme << rien << aucun;
        QTest::newRow("nommée par l'environnement") << du_bureau << programme << QByteArray("unix:path=/ailleurs")
                                                    << QByteArray("unix:path=/ailleurs");
        QTest::newRow("nommée vide par l'environnement") << de_l_affichage << programme << QByteArray("") << aucun;
    }
    void accessibilite_epinglee()
    {
        QFETCH(int, bus);
        QFETCH(QByteArray, sur_le_serveur);
        QFETCH(QByteArray, nommee);
        QFETCH(QByteArray, epinglee);
        environnement_garde garde;
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qunsetenv(variable_bus);
        if (bus == du_bureau)
            qputenv(variable_bus, "unix:path=/tmp/le-sien");
        std::unique_ptr<bus_affichage_essai> affichage;
        if (bus == de_l_affichage) {
            affichage = std::make_unique<bus_affichage_essai>();
            QVERIFY(affichage->pret());
        }
        qunsetenv(variable_accessibilite);
        if (!nommee.isNull())
            qputenv(variable_accessibilite, nommee);
        accessibilite_sur_le_serveur serveur(sur_le_serveur);

        choisir_bus_de_session();
        QCOMPARE(qEnvironmentVariableIsSet(variable_accessibilite), !epinglee.isNull());
        QCOMPARE(qgetenv(variable_accessibilite), epinglee);
        const QProcessEnvironment lances = environnement_des_programmes_lances();
        const QString nom = QString::fromLatin1(variable_accessibilite);
        QCOMPARE(lances.contains(nom), !nommee.isNull());
        QCOMPARE(lances.value(nom).toLocal8Bit(), nommee);
    }
};

QUOBREL_TEST_ECRAN(TestBusSession)
#include "test_bus_session.moc"
