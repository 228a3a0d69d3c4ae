// Figures of the record sets on the sizes a school meets, and beyond:
// a dictionary of 50,000 words, a book of 1,000 pages, a pupil's slot write.

#include "base/jeu_enregistrements.h"
#include "base/connexion_sqlite.h"
#include "base/champs_dico.h"
#include "base/dico.h"
#include "base/eleves.h"
#include "base/livre.h"
#include "base/schemas.h"
#include "livres_banc.h"
#include "outils_bench.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <unistd.h>
#include <vector>

namespace {


// Counts the disk flushes the engine asks for: a file flush is a call of the
// files' xSync; a folder flush goes through the system call "openDirectory".
struct compteur_vidages {
    // Bumped from SQLite's I/O callbacks and read by bench_eleves as a before-and-after
    // difference, so only the writes timed there are counted.
    std::atomic<int> fichiers{0}, dossiers{0};
} vidages;

// The default VFS saved at registration: every counted call ends in its methods.
sqlite3_vfs *vfs_reel = nullptr;
sqlite3_syscall_ptr ouvrir_dossier_reel = nullptr;
sqlite3_vfs vfs_compte;
// One method table shared by every counted file, refilled from the real methods of each file
// opened.
sqlite3_io_methods methodes_comptees;

// `base` comes first so SQLite's `sqlite3_file*` can be cast to this struct. The real VFS's own
// file object sits in memory right after it; compter_vidages adds that room to szOsFile.
struct fichier_compte {
    sqlite3_file base;
    sqlite3_file *reel;
};

// Gets the real file behind a counted one: the pointer set by ouvrir_compte.
sqlite3_file *reel(sqlite3_file *f)
{
    return reinterpret_cast<fichier_compte *>(f)->reel;
}

// Counts one folder sync and then calls the saved system call with the same arguments.
int ouvrir_dossier_compte(const char *chemin, int *fd)
{
    ++vidages.dossiers;
    return reinterpret_cast<int (*)(const char *, int *)>(ouvrir_dossier_reel)(chemin, fd);
}

int ouvrir_compte(sqlite3_vfs *, sqlite3_filename nom, sqlite3_file *f, int drapeaux, int *sortie_drapeaux)
{
    auto *c = reinterpret_cast<fichier_compte *>(f);
    // `c + 1` is the first byte after the wrapper, inside the szOsFile bytes that SQLite
    // allocated.
    c->reel = reinterpret_cast<sqlite3_file *>(c + 1);
    const int code = vfs_reel->xOpen(vfs_reel, nom, c->reel, drapeaux, sortie_drapeaux);
    // With pMethods left null, SQLite does not call xClose on a file whose open failed, so the
    // wrapper never forwards to a real file that was never opened.
    if (code != SQLITE_OK || !c->reel->pMethods) {
        c->base.pMethods = nullptr;
        return code;
    }
    const sqlite3_io_methods *m = c->reel->pMethods;
    // The real table is copied first so any field not replaced below keeps the real value.
    methodes_comptees = *m;
    methodes_comptees.xClose = [](sqlite3_file *f) { return reel(f)->pMethods->xClose(reel(f)); };
    methodes_comptees.xRead = [](sqlite3_file *f, void *d, int n, sqlite3_int64 o) {
        return reel(f)->pMethods->xRead(reel(f), d, n, o);
    };
    methodes_comptees.xWrite = [](sqlite3_file *f, const void *d, int n, sqlite3_int64 o) {
        return reel(f)->pMethods->xWrite(reel(f), d, n, o);
    };
    methodes_comptees.xTruncate = [](sqlite3_file *f, sqlite3_int64 t) {
        return reel(f)->pMethods->xTruncate(reel(f), t);
    };
    // The only method that counts: each file sync adds one before forwarding.
    methodes_comptees.xSync = [](sqlite3_file *f, int d) {
        ++vidages.fichiers;
        return reel(f)->pMethods->xSync(reel(f), d);
    };
    methodes_comptees.xFileSize = [](sqlite3_file *f, sqlite3_int64 *t) {
        return reel(f)->pMethods->xFileSize(reel(f), t);
    };
    methodes_comptees.xLock = [](sqlite3_file *f, int n) { return reel(f)->pMethods->xLock(reel(f), n); };
    methodes_comptees.xUnlock = [](sqlite3_file *f, int n) { return reel(f)->pMethods->xUnlock(reel(f), n); };
    methodes_comptees.xCheckReservedLock = [](sqlite3_file *f, int *r) {
        return reel(f)->pMethods->xCheckReservedLock(reel(f), r);
    };
    methodes_comptees.xFileControl = [](sqlite3_file *f, int op, void *a) {
        return reel(f)->pMethods->xFileControl(reel(f), op, a);
    };
    methodes_comptees.xSectorSize = [](sqlite3_file *f) { return reel(f)->pMethods->xSectorSize(reel(f)); };
    methodes_comptees.xDeviceCharacteristics = [](sqlite3_file *f) {
        return reel(f)->pMethods->xDeviceCharacteristics(reel(f));
    };
    // Rollback journal only: no shared memory, no memory-mapped pages.
    methodes_comptees.iVersion = 1;
    // Only now does SQLite see the wrapper as open, with all of its methods forwarding to `reel`.
    c->base.pMethods = &methodes_comptees;
    return code;
}

// Every connection opened after this goes through the counting layer.
void compter_vidages()
{
    // A null name asks SQLite for the default VFS, the one connections would use.
    vfs_reel = sqlite3_vfs_find(nullptr);
    vfs_compte = *vfs_reel;
    vfs_compte.zName = "compte";
    // A wrapper plus the real file object. For example, if the real layer needs N bytes, each open
    // gets sizeof(fichier_compte) + N.
    vfs_compte.szOsFile = int(sizeof(fichier_compte)) + vfs_reel->szOsFile;
    vfs_compte.xOpen = ouvrir_compte;
    ouvrir_dossier_reel = vfs_reel->xGetSystemCall(vfs_reel, "openDirectory");
    // The folder sync happens inside the real layer, which xOpen wrapping cannot see. So the
    // system call is replaced on the real VFS itself.
    vfs_reel->xSetSystemCall(vfs_reel, "openDirectory", reinterpret_cast<sqlite3_syscall_ptr>(ouvrir_dossier_compte));
    // Registered as the default, so connections that name no VFS use it. This only affects
    // connections opened afterwards, which is why main calls this first.
    sqlite3_vfs_register(&vfs_compte, 1);
}

// Fills a 50,000-word dictionary, then times 1,000 lookups of random words in upper case. Every
// word exists, so a miss means the search did not ignore case and is printed.
void bench_dico(const QTemporaryDir &dossier)
{
    const QString chemin = dossier.filePath(nom_base_dico);
    creer_base(chemin, SorteBase::dico);
    const QStringList mots = mots_francais(50000);
    QList<MotDico> lignes;
    for (const QString &m : mots)
        lignes << MotDico{m, QStringLiteral("le"), QStringLiteral("/animaux/"), 1};
    Dictionnaire dico;
    dico.ouvrir(dossier.path());
    dico.ajouter_mots(lignes);
    QRandomGenerator hasard(7);
    std::vector<qint64> mesures;
    QElapsedTimer t;
    for (int i = 0; i < 1000; ++i) {
        const QString cherche = mots[hasard.bounded(mots.size())].toUpper();
        t.start();
        const bool trouve = dico.chercher(cherche).has_value();
        mesures.push_back(t.nsecsElapsed());
        if (!trouve)
            sortie << "mot non trouvé : " << cherche << '\n';
    }
    rapport("DICO 50 000 mots, trouver_premier mot = (casse ignorée)", mesures, 2);

    // The record set's own walks over the same table.
    JeuEnregistrements jeu;
    jeu.ouvrir(chemin, champs_dico::table);

    mesures.clear();
    int trouves = 0;
    const Critere ab = Critere::comme(champs_dico::mot, QStringLiteral("*ab*"));
    for (int essai = 0; essai < 9; ++essai) {
        t.start();
        // Resets the position before each walk so every run covers the whole table.
        jeu.premier();
        trouves = 0;
        // Counts matches by chaining trouver_suivant from the first match until it fails.
        for (bool ok = jeu.trouver_premier(ab); ok; ok = jeu.trouver_suivant(ab))
            ++trouves;
        mesures.push_back(t.nsecsElapsed());
    }
    sortie << QStringLiteral("  (%1 mots comme « *ab* »)\n").arg(trouves);
    rapport("DICO 50 000 mots, parcours comme « *ab* » par trouver_suivant", mesures, 20);

    mesures.clear();
    // A pattern that should match nothing, so each search reads every row and gives a full-scan
    // reference.
    const Critere rien = Critere::comme(champs_dico::mot, QStringLiteral("*zzzq*"));
    for (int essai = 0; essai < 9; ++essai) {
        t.start();
        jeu.trouver_premier(rien);
        mesures.push_back(t.nsecsElapsed());
    }
    rapport("DICO 50 000 mots, une recherche comme sans résultat (table entière, référence)", mesures, -1);

    mesures.clear();
    for (int essai = 0; essai < 9; ++essai) {
        t.start();
        // Constructed inside the timed span, so the figure includes construction and opening.
        Dictionnaire d;
        d.ouvrir(dossier.path());
        mesures.push_back(t.nsecsElapsed());
    }
    rapport("DICO 50 000 mots, ouverture (référence)", mesures, -1);
}

void bench_livre(const QTemporaryDir &dossier)
{
    const QString chemin = dossier.filePath(QStringLiteral("Mille pages.bib"));
    const QString texte = QStringLiteral("Le petit chat gris dort au soleil, près de l'arbre du jardin.\r\n").repeated(6);
    // 1,000 identical pages, each six copies of one sentence plus an image name.
    creer_livre_pages(chemin, QList<ContenuPage>(1000, ContenuPage{texte, QStringLiteral("chat.jpg")}));

    std::vector<qint64> mesures, avec_textes;
    QElapsedTimer t;
    for (int essai = 0; essai < 21; ++essai) {
        t.start();
        Livre livre;
        livre.ouvrir(chemin);
        const int n = livre.nb_pages();
        // Starts at 1 because opening shows page 1: 999 moves reach page 1000.
        for (int i = 1; i < n; ++i)
            livre.suivante();
        mesures.push_back(t.nsecsElapsed());

        t.start();
        qsizetype taille = 0;
        for (int p = 1; p <= n; ++p)
            taille += livre.page(p).texte.size();
        avec_textes.push_back(t.nsecsElapsed());
        // The text check expects 1000 × the length of one page's text; any short page or wrong
        // count is reported.
        if (n != 1000 || taille != 1000 * texte.size())
            sortie << "livre incomplet\n";
    }
    rapport("Livre de 1 000 pages, ouvrir + nombre + 999 pages suivantes", mesures, 20);
    rapport("  même parcours en lisant le texte de chaque page (référence)", avec_textes, -1);
}

void bench_eleves(const QString &dossier)
{
    creer_base(dossier + QStringLiteral("/") + nom_base_eleves, SorteBase::eleves);
    BaseEleves base;
    base.ouvrir(dossier);
    for (int i = 0; i < 30; ++i)
        base.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Élève %1").arg(i));
    // Selects the pupil and class that the slot writes below go to.
    base.choisir(QStringLiteral("CP"), QStringLiteral("élève 17"));

    std::vector<qint64> mesures;
    QElapsedTimer t;
    // A snapshot of the counters, so the per-write figures below exclude flushes from setup.
    const int fichiers_avant = vidages.fichiers, dossiers_avant = vidages.dossiers;
    const int n = 200;
    for (int i = 0; i < n; ++i) {
        t.start();
        // The same slot is written 200 times, so each timing is one small transaction.
        base.ajouter_a_case(3, {7, 1});
        mesures.push_back(t.nsecsElapsed());
    }
    rapport("ELEVES, écriture d'une note (BEGIN IMMEDIATE, journal gardé)", mesures, 10);
    sortie << QStringLiteral("  vidages du disque par note : %1 de fichier, %2 de dossier\n")
                  .arg(double(vidages.fichiers - fichiers_avant) / n)
                  .arg(double(vidages.dossiers - dossiers_avant) / n);
}

// What one flush of a rewritten block costs here, the load of the machine
// included.
void bench_disque(const QString &dossier)
{
    QFile f(dossier + QStringLiteral("/vidage"));
    f.open(QIODevice::WriteOnly);
    const QByteArray page(4096, 'x');
    std::vector<qint64> mesures;
    QElapsedTimer t;
    for (int i = 0; i < 50; ++i) {
        // Rewinds so every round rewrites the same 4 KiB block rather than growing the file.
        f.seek(0);
        t.start();
        f.write(page);
        // Empties Qt's buffer into the descriptor; without it, fdatasync could run before the data
        // reached the file.
        f.flush();
        ::fdatasync(f.handle());
        mesures.push_back(t.nsecsElapsed());
    }
    rapport("Disque : écriture de 4 Kio + fdatasync (référence)", mesures, -1);
}

} // namespace

int main()
{
    // Must come before any connection is opened: only connections opened later go through the
    // counting layer.
    compter_vidages();
    // On the build's disk, not a memory file system: the slot write must reach the disk.
    QTemporaryDir dossier(QStringLiteral(DOSSIER_APPLI_DEMO "/../bench_base_XXXXXX"));
    bench_dico(dossier);
    // Each bench makes its own files in the same folder, on the build's disk.
    bench_livre(dossier);
    bench_eleves(dossier.path());
    bench_disque(dossier.path());
    return fin_du_banc();
}
