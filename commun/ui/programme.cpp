#include "programme.h"

#include "interface.h"
#include "messages.h"
#include "polices.h"

#include <QFileInfo>

namespace {

// Without a session bus, the first question Qt's accessibility bridge asks it
// makes the bus library start one for the display, and that start can wait
// for good: the program then never shows its window. With no bus to be found,
// the address names none, and the question fails at once.
bool sans_bus_de_session()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    const QString dossier = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!dossier.isEmpty() && QFileInfo::exists(dossier + QStringLiteral("/bus")))
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
    return true;
}

} // namespace

programme::programme(int &argc, char **argv, const QString &nom, seconde_copie seconde)
    : bus_absent_(sans_bus_de_session()), polices_(lire_configuration_polices()), application_(argc, argv)
{
    application_.setApplicationName(nom);
    verrou_ = une_seule_instance(nom);
    // Fonts are first used past this point: a configuration still being read
    // would be read a second time, in full, on this thread.
    polices_.join();
    if (verrou_) {
        preparer_interface();
    } else if (seconde == seconde_copie::annoncee) {
        preparer_interface();
        message_ok(nullptr, nom + QStringLiteral(" est déjà ouvert."), icone_message::information);
    }
}

programme::~programme() = default;
