#include "bus_session.h"

#include "texte/lecture_bornee.h"

#include <QFileInfo>
#include <QList>

#include <xcb/xcb.h>

#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char *const variable_bus = "DBUS_SESSION_BUS_ADDRESS";
// Where Qt's accessibility bridge looks first for the accessibility bus; set,
// it asks neither the session bus's registry nor the X server.
const char *const variable_accessibilite = "AT_SPI_BUS_ADDRESS";
// An address that names no bus: a connection to it fails at once.
const QByteArray aucun_bus = QByteArrayLiteral("unix:path=/dev/null");

// Set by choisir_bus_de_session() before any thread starts, read after.
bool adresse_choisie = false;
bool accessibilite_choisie = false;
bool accessibilite_vide = false;  // the environment named it empty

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

// A value of an address as the bus library writes it, its %XX escapes read.
// Nothing when an escape is cut or not hexadecimal.
std::optional<QByteArray> valeur_adresse(const QByteArray &ecrite)
{
    QByteArray valeur;
    for (qsizetype i = 0; i < ecrite.size(); ++i) {
        if (ecrite.at(i) != '%') {
            valeur += ecrite.at(i);
            continue;
        }
        const QByteArray chiffres = ecrite.mid(i + 1, 2);
        if (chiffres.size() != 2 || !std::isxdigit(uchar(chiffres.at(0))) || !std::isxdigit(uchar(chiffres.at(1))))
            return std::nullopt;
        valeur += char(chiffres.toInt(nullptr, 16));
        i += 2;
    }
    return valeur;
}

// Whether the socket named `nom` (a path, or an abstract name) is listened on
// by a process of this user: the peer's credentials, as the kernel gives them.
// Never waits: a socket that does not answer at once is not taken. A zero
// byte is refused: the bus library would read the name up to it.
bool socket_de_l_utilisateur(const QByteArray &nom, bool abstrait)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const qsizetype place = qsizetype(sizeof(a.sun_path)) - 1;
    if (nom.isEmpty() || nom.size() > place || nom.contains('\0'))
        return false;
    std::memcpy(a.sun_path + (abstrait ? 1 : 0), nom.constData(), size_t(nom.size()));
    const socklen_t longueur = socklen_t(offsetof(sockaddr_un, sun_path) + (abstrait ? 1 : 0) + size_t(nom.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0)
        return false;
    bool sien = false;
    if (::connect(s, reinterpret_cast<const sockaddr *>(&a), longueur) == 0) {
        ucred pair{};
        socklen_t taille = sizeof(pair);
        sien = ::getsockopt(s, SOL_SOCKET, SO_PEERCRED, &pair, &taille) == 0 && taille == sizeof(pair)
            && pair.uid == ::getuid();
    }
    ::close(s);
    return sien;
}

} // namespace

bool adresse_de_l_utilisateur(const QByteArray &adresse)
{
    if (adresse.contains('\0'))
        return false;
    int entrees = 0;
    for (const QByteArray &entree : adresse.split(';')) {
        if (entree.isEmpty())
            continue;
        if (!entree.startsWith("unix:"))
            return false;
        std::optional<QByteArray> chemin, abstrait;
        for (const QByteArray &cle_valeur : entree.mid(5).split(',')) {
            const qsizetype egal = cle_valeur.indexOf('=');
            const std::optional<QByteArray> valeur = egal > 0 ? valeur_adresse(cle_valeur.mid(egal + 1)) : std::nullopt;
            const QByteArray cle = cle_valeur.left(egal);
            if (!valeur)
                return false;
            if (cle == "path" && !chemin && !abstrait)
                chemin = valeur;
            else if (cle == "abstract" && !chemin && !abstrait)
                abstrait = valeur;
            else if (cle != "guid")
                return false;
        }
        if (!(chemin ? socket_de_l_utilisateur(*chemin, false) : abstrait && socket_de_l_utilisateur(*abstrait, true)))
            return false;
        ++entrees;
    }
    return entrees > 0;
}

namespace {

bool bus_de_l_utilisateur()
{
    const QString dossier = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !dossier.isEmpty() && QFileInfo::exists(dossier + QStringLiteral("/bus"));
}

// What the owner of the user's selection on `c` holds, when it names the
// user's own sockets only.
std::optional<QByteArray> adresse_annoncee(xcb_connection_t *c, const QByteArray &utilisateur, const QByteArray &machine)
{
    if (utilisateur.isEmpty() || machine.isEmpty())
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
        if (adresse_de_l_utilisateur(valeur))
            trouvee = valeur;
    }
    std::free(r);
    return trouvee;
}

// The accessibility bus's address on the root window of the screen `ecran`,
// as Qt's bridge reads it (a text of at most 512 bytes); nothing when there
// is none.
std::optional<QByteArray> accessibilite_annoncee(xcb_connection_t *c, int ecran)
{
    const xcb_atom_t propriete = atome_existant(c, demander_atome(c, QByteArrayLiteral("AT_SPI_BUS")));
    if (propriete == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_screen_iterator_t ecrans = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < ecran && ecrans.rem > 1; ++i)
        xcb_screen_next(&ecrans);
    const xcb_window_t racine = ecrans.data->root;
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, racine, propriete, XCB_ATOM_STRING, 0, 128), nullptr);
    std::optional<QByteArray> trouvee;
    if (r && r->type == XCB_ATOM_STRING && xcb_get_property_value_length(r) > 0)
        trouvee = QByteArray(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    std::free(r);
    return trouvee;
}

// What the X server of $DISPLAY announces: the session bus (checked) when
// asked for, and the accessibility bus as written there.
struct Annonces
{
    std::optional<QByteArray> session, accessibilite;
};

Annonces annonces_du_serveur(bool session)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    int ecran = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &ecran);
    Annonces annonces;
    if (!xcb_connection_has_error(c)) {
        if (session)
            annonces.session = adresse_annoncee(c, nom_utilisateur(), id_machine());
        annonces.accessibilite = accessibilite_annoncee(c, ecran);
    }
    xcb_disconnect(c);
    return annonces;
}

} // namespace

std::optional<QByteArray> bus_de_l_affichage()
{
    return annonces_du_serveur(true).session;
}

bool choisir_bus_de_session()
{
    adresse_choisie = false;
    accessibilite_choisie = false;
    const bool du_bureau = qEnvironmentVariableIsSet(variable_bus) || bus_de_l_utilisateur();
    const Annonces annonces = annonces_du_serveur(!du_bureau);
    if (!du_bureau) {
        qputenv(variable_bus, annonces.session.value_or(aucun_bus));
        adresse_choisie = true;
    }
    // Qt's accessibility bridge connects to the address the session bus's
    // registry hands out, and to the one on the root window, which any client
    // of the X server may write. Unless the environment names one, it is
    // pinned where the bridge looks first: the root window's when it is the
    // user's own socket, else none; with a bus found on the X server, never
    // the one its registry would hand out.
    if (qEnvironmentVariableIsEmpty(variable_accessibilite)) {
        std::optional<QByteArray> epinglee;
        if (annonces.accessibilite)
            epinglee = adresse_de_l_utilisateur(*annonces.accessibilite) ? *annonces.accessibilite : aucun_bus;
        else if (!du_bureau)
            epinglee = aucun_bus;
        if (epinglee) {
            accessibilite_vide = qEnvironmentVariableIsSet(variable_accessibilite);
            qputenv(variable_accessibilite, *epinglee);
            accessibilite_choisie = true;
        }
    }
    return adresse_choisie;
}

QProcessEnvironment environnement_des_programmes_lances()
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    if (adresse_choisie)
        environnement.remove(QString::fromLatin1(variable_bus));
    if (accessibilite_choisie && accessibilite_vide)
        environnement.insert(QString::fromLatin1(variable_accessibilite), QString());
    else if (accessibilite_choisie)
        environnement.remove(QString::fromLatin1(variable_accessibilite));
    return environnement;
}
