#include "garde_fichiers.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Garde
{
    sqlite3_vfs vfs{};
    sqlite3_vfs *dessous = nullptr;
    std::string nom;
    std::mutex verrou;
    // The databases opened through this guard, as the engine names them (full paths).
    std::vector<std::string> principaux;
};

Garde &garde(sqlite3_vfs *v)
{
    return *static_cast<Garde *>(v->pAppData);
}

thread_local std::optional<RefusGarde> dernier_refus;

int refuser(RefusGarde::Sorte sorte, const char *fichier, int code)
{
    dernier_refus = RefusGarde{sorte, QFile::decodeName(fichier)};
    return code;
}

// A name as the system reads it: a relative one from the working folder.
std::string absolu(const char *nom)
{
    if (nom[0] == '/')
        return nom;
    char dossier[4096];
    if (!::getcwd(dossier, sizeof dossier))
        return nom;
    return std::string(dossier) + '/' + nom;
}

std::string dossier_de(const std::string &chemin)
{
    return chemin.substr(0, chemin.rfind('/') + 1);
}

bool finit_par(const std::string &texte, const std::string &fin)
{
    return texte.size() >= fin.size() && texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
}

// The engine names a super-journal after the connection's main file: "-mj",
// six hex digits, a 9, two more. A file attached to the main one keeps a name
// that starts with the main one's ("ELEVES.MDB.attente").
bool super_journal_de(const std::string &nom, const std::string &principal)
{
    const size_t suffixe = 12;
    if (nom.size() <= suffixe || dossier_de(nom) != dossier_de(principal))
        return false;
    const size_t debut = nom.size() - suffixe;
    if (nom.compare(debut, 3, "-mj") != 0 || nom[debut + 9] != '9')
        return false;
    for (size_t i = debut + 3; i < nom.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(nom[i])))
            return false;
    const std::string prefixe = nom.substr(0, debut);
    return prefixe.size() > dossier_de(nom).size() && principal.compare(0, prefixe.size(), prefixe) == 0;
}

// Whether `nom` is a companion of one of the guard's files, which the engine
// may create, write and delete. The file itself never is: a journal naming it
// as its super-journal would have it deleted.
bool compagnon(Garde &g, const std::string &nom)
{
    std::lock_guard<std::mutex> l(g.verrou);
    for (const std::string &p : g.principaux)
        if (nom == p + "-journal" || nom == p + "-wal" || nom == p + "-shm" || super_journal_de(nom, p))
            return true;
    return false;
}

// A journal beside one of the guard's files: what a super-journal of the
// suite lists, read (never written) to learn whether it is still needed.
bool journal_voisin(Garde &g, const std::string &nom)
{
    std::lock_guard<std::mutex> l(g.verrou);
    for (const std::string &p : g.principaux)
        if (finit_par(nom, "-journal") && dossier_de(nom) == dossier_de(p))
            return true;
    return false;
}

// Whether the file at `nom` is there (`existe`) and is anything but a regular
// file; a link counts as not regular unless `suivre`.
bool pas_ordinaire(const char *nom, bool suivre, bool *existe = nullptr)
{
    struct stat s;
    const bool trouve = (suivre ? ::stat(nom, &s) : ::lstat(nom, &s)) == 0;
    if (existe)
        *existe = trouve;
    return trouve && !S_ISREG(s.st_mode);
}

int ouvrir(sqlite3_vfs *v, sqlite3_filename nom, sqlite3_file *fichier, int drapeaux, int *sortie)
{
    Garde &g = garde(v);
    // The engine's own temporary files have no name.
    if (!nom)
        return g.dessous->xOpen(g.dessous, nom, fichier, drapeaux, sortie);
    // The database itself is the suite's choice: its name is followed to its file.
    const bool principal = drapeaux & SQLITE_OPEN_MAIN_DB;
    if (pas_ordinaire(nom, principal))
        return refuser(RefusGarde::Sorte::pas_ordinaire, nom, SQLITE_CANTOPEN);
    const std::string chemin = absolu(nom);
    const bool ecrit = drapeaux & (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE);
    if (!principal && ecrit && !compagnon(g, chemin))
        return refuser(RefusGarde::Sorte::autre_fichier, nom, SQLITE_CANTOPEN);
    const int code = g.dessous->xOpen(g.dessous, nom, fichier, drapeaux, sortie);
    if (code == SQLITE_OK && principal) {
        std::lock_guard<std::mutex> l(g.verrou);
        if (std::find(g.principaux.begin(), g.principaux.end(), chemin) == g.principaux.end())
            g.principaux.push_back(chemin);
    }
    return code;
}

int supprimer(sqlite3_vfs *v, const char *nom, int synchroniser)
{
    Garde &g = garde(v);
    if (!compagnon(g, absolu(nom)))
        return refuser(RefusGarde::Sorte::autre_fichier, nom, SQLITE_IOERR_DELETE);
    return g.dessous->xDelete(g.dessous, nom, synchroniser);
}

// The engine asks whether a file is there before it opens it; a journal it
// rolls back makes it ask for the super-journal that journal names. A file
// that is neither the guard's nor a journal beside it is answered with a
// refusal, so that the journal naming it is left unplayed, as it is.
int acceder(sqlite3_vfs *v, const char *nom, int drapeaux, int *resultat)
{
    Garde &g = garde(v);
    const std::string chemin = absolu(nom);
    bool existe = false;
    const bool bizarre = pas_ordinaire(nom, false, &existe);
    if (existe && !compagnon(g, chemin) && !journal_voisin(g, chemin))
        return refuser(RefusGarde::Sorte::autre_fichier, nom, SQLITE_IOERR_ACCESS);
    if (bizarre)
        return refuser(RefusGarde::Sorte::pas_ordinaire, nom, SQLITE_IOERR_ACCESS);
    return g.dessous->xAccess(g.dessous, nom, drapeaux, resultat);
}

// Everything else is the layer's below.
int chemin_complet(sqlite3_vfs *v, const char *nom, int n, char *sortie)
{
    return garde(v).dessous->xFullPathname(garde(v).dessous, nom, n, sortie);
}
void *ouvrir_bibliotheque(sqlite3_vfs *v, const char *nom)
{
    return garde(v).dessous->xDlOpen(garde(v).dessous, nom);
}
void erreur_bibliotheque(sqlite3_vfs *v, int n, char *sortie)
{
    garde(v).dessous->xDlError(garde(v).dessous, n, sortie);
}
void (*symbole(sqlite3_vfs *v, void *b, const char *nom))(void)
{
    return garde(v).dessous->xDlSym(garde(v).dessous, b, nom);
}
void fermer_bibliotheque(sqlite3_vfs *v, void *b)
{
    garde(v).dessous->xDlClose(garde(v).dessous, b);
}
int hasard(sqlite3_vfs *v, int n, char *sortie)
{
    return garde(v).dessous->xRandomness(garde(v).dessous, n, sortie);
}
int dormir(sqlite3_vfs *v, int micro)
{
    return garde(v).dessous->xSleep(garde(v).dessous, micro);
}
int heure(sqlite3_vfs *v, double *sortie)
{
    return garde(v).dessous->xCurrentTime(garde(v).dessous, sortie);
}
int derniere_erreur(sqlite3_vfs *v, int n, char *sortie)
{
    return garde(v).dessous->xGetLastError(garde(v).dessous, n, sortie);
}
int heure_64(sqlite3_vfs *v, sqlite3_int64 *sortie)
{
    return garde(v).dessous->xCurrentTimeInt64(garde(v).dessous, sortie);
}
int poser_appel(sqlite3_vfs *v, const char *nom, sqlite3_syscall_ptr appel)
{
    return garde(v).dessous->xSetSystemCall(garde(v).dessous, nom, appel);
}
sqlite3_syscall_ptr lire_appel(sqlite3_vfs *v, const char *nom)
{
    return garde(v).dessous->xGetSystemCall(garde(v).dessous, nom);
}
const char *appel_suivant(sqlite3_vfs *v, const char *nom)
{
    return garde(v).dessous->xNextSystemCall(garde(v).dessous, nom);
}

} // namespace

const char *garde_pour(const QString &chemin)
{
    static std::mutex verrou;
    static std::map<QString, std::unique_ptr<Garde>> gardes;
    const QString cle = QFileInfo(chemin).absoluteFilePath();
    std::lock_guard<std::mutex> l(verrou);
    std::unique_ptr<Garde> &g = gardes[cle];
    if (g)
        return g->nom.c_str();
    sqlite3_vfs *dessous = sqlite3_vfs_find(nullptr);
    if (!dessous || dessous->iVersion < 3)
        return nullptr;
    g = std::make_unique<Garde>();
    g->dessous = dessous;
    g->nom = "quobrel-" + std::to_string(gardes.size());
    g->vfs = sqlite3_vfs{3,
                         dessous->szOsFile,
                         dessous->mxPathname,
                         nullptr,
                         g->nom.c_str(),
                         g.get(),
                         ouvrir,
                         supprimer,
                         acceder,
                         chemin_complet,
                         ouvrir_bibliotheque,
                         erreur_bibliotheque,
                         symbole,
                         fermer_bibliotheque,
                         hasard,
                         dormir,
                         heure,
                         derniere_erreur,
                         heure_64,
                         poser_appel,
                         lire_appel,
                         appel_suivant};
    if (sqlite3_vfs_register(&g->vfs, 0) != SQLITE_OK) {
        g.reset();
        return nullptr;
    }
    return g->nom.c_str();
}

std::optional<RefusGarde> prendre_refus_garde()
{
    return std::exchange(dernier_refus, std::nullopt);
}
