#include "bus_session.h"

#include "texte/lecture_bornee.h"

#include <QFileInfo>
#include <QList>

#include <xcb/xcb.h>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

const char *const variable_bus = "DBUS_SESSION_BUS_ADDRESS";

// Set by choisir_bus_de_session() before any thread starts, read after.
bool adresse_choisie = false;

xcb_atom_t atome_existant(xcb_connection_t *c, xcb_intern_atom_cookie_t demande)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, demande, nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

xcb_intern_atom_cookie_t demander_atome(xcb_connection_t *c, const QByteArray &nom)
{
    // Only an atom the server knows: a bus that was announced made it.
    return xcb_intern_atom(c, 1, uint16_t(nom.size()), nom.constData());
}

// The machine's id, as the bus library reads it.
QByteArray id_machine()
{
    for (const char *chemin : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        const std::optional<DebutFichier> lu = lire_debut_fichier(QString::fromLatin1(chemin), 64);
        const QByteArray id = lu ? lu->octets.trimmed() : QByteArray();
        if (id.size() == 32)
            return id;
    }
    return {};
}

QByteArray nom_utilisateur()
{
    const passwd *p = ::getpwuid(::getuid());
    return p && p->pw_name ? QByteArray(p->pw_name) : QByteArray();
}

// An address from the X server names sockets only: "unix:", "tcp:" and
// "nonce-tcp:" entries. Others would have the bus library run a program
// ("unixexec:") or start a bus ("autolaunch:"), which is what is kept away.
bool adresse_de_sockets(const QByteArray &adresse)
{
    const QList<QByteArray> entrees = adresse.split(';');
    for (const QByteArray &entree : entrees) {
        if (entree.isEmpty())
            continue;
        const QByteArray transport = entree.left(entree.indexOf(':'));
        if (!entree.contains(':') || !(transport == "unix" || transport == "tcp" || transport == "nonce-tcp"))
            return false;
    }
    return !adresse.isEmpty();
}

bool bus_de_l_utilisateur()
{
    const QString dossier = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !dossier.isEmpty() && QFileInfo::exists(dossier + QStringLiteral("/bus"));
}

// What the owner of the user's selection on `c` holds.
std::optional<QByteArray> adresse_annoncee(xcb_connection_t *c, const QByteArray &utilisateur, const QByteArray &machine)
{
    if (!c || xcb_connection_has_error(c) || utilisateur.isEmpty() || machine.isEmpty())
        return std::nullopt;
    const auto demande_selection =
        demander_atome(c, QByteArrayLiteral("_DBUS_SESSION_BUS_SELECTION_") + utilisateur + '_' + machine);
    const auto demande_adresse = demander_atome(c, QByteArrayLiteral("_DBUS_SESSION_BUS_ADDRESS"));
    const xcb_atom_t selection = atome_existant(c, demande_selection);
    const xcb_atom_t adresse = atome_existant(c, demande_adresse);
    if (selection == XCB_ATOM_NONE || adresse == XCB_ATOM_NONE)
        return std::nullopt;

    xcb_get_selection_owner_reply_t *p =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const xcb_window_t fenetre = p ? p->owner : xcb_window_t(XCB_NONE);
    std::free(p);
    if (fenetre == XCB_NONE)
        return std::nullopt;

    // An address is a short line of text; dbus-launch reads no more than this either.
    constexpr uint32_t mots_max = 1024;
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, fenetre, adresse, XCB_ATOM_STRING, 0, mots_max), nullptr);
    std::optional<QByteArray> trouvee;
    if (r && r->type == XCB_ATOM_STRING && r->format == 8 && r->bytes_after == 0) {
        const QByteArray texte(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        // Up to a terminating zero, as the bus library reads it.
        const QByteArray valeur = texte.left(texte.indexOf('\0') < 0 ? texte.size() : texte.indexOf('\0'));
        if (adresse_de_sockets(valeur))
            trouvee = valeur;
    }
    std::free(r);
    return trouvee;
}

} // namespace

std::optional<QByteArray> bus_de_l_affichage()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::nullopt;
    const QByteArray utilisateur = nom_utilisateur();
    const QByteArray machine = id_machine();
    if (utilisateur.isEmpty() || machine.isEmpty())
        return std::nullopt;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    std::optional<QByteArray> adresse = adresse_annoncee(c, utilisateur, machine);
    xcb_disconnect(c);
    return adresse;
}

bool choisir_bus_de_session()
{
    adresse_choisie = false;
    if (qEnvironmentVariableIsSet(variable_bus) || bus_de_l_utilisateur())
        return false;
    qputenv(variable_bus, bus_de_l_affichage().value_or(QByteArrayLiteral("unix:path=/dev/null")));
    adresse_choisie = true;
    return true;
}

QProcessEnvironment environnement_des_programmes_lances()
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    if (adresse_choisie)
        environnement.remove(QString::fromLatin1(variable_bus));
    return environnement;
}
