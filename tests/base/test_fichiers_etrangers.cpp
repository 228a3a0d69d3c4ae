// Books, dictionaries, pupils and outside files that no program of the suite
// wrote (converted, edited by hand, damaged or hostile), each given to what a
// program does with it. Every one is read, or refused with a French message
// naming the file and the cause; a refused file is left as it was.

#include "base_essai.h"
#include "disque_plein.h"
#include "dossier_protege.h"
#include "fichier_essai.h"
#include "journal_plante.h"
#include "livre_essai.h"
#include "refus_essai.h"

#include "base/champs_dico.h"
#include "base/copie_modele.h"
#include "base/eleves.h"
#include "base/livre.h"
#include "base/notes_en_attente.h"
#include "base/restes.h"
#include "corpus/regles_livres.h"
#include "dico/edition_dico.h"
#include "dico/listemot.h"
#include "motdepasse/code_maitre.h"
#include "parole/configuration_kit.h"
#include "texte/lecture_bornee.h"
#include "texte/texte_importe.h"
#include "champs_livre_essai.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <limits>

namespace {

// The lowest and highest values a 64-bit key can take, used as the outer keys of cles_extremes.
constexpr qint64 cle_min = std::numeric_limits<qint64>::min();
constexpr qint64 cle_max = std::numeric_limits<qint64>::max();

// SQL run on a file as an outside tool runs it: no upgrade, no check.
void sql(const QString &chemin, const QByteArray &texte)
{
    // Opened read-write with create, so a case can build a file from nothing. The whole text runs
    // as one batch of statements. If opening fails, the ASSERT leaves the function early. A
    // failing statement is reported with the engine's message, and the handle is still closed.
    sqlite3 *base = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(base, texte.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
    sqlite3_close(base);
}

// `fichier`'s journal made a FIFO, in place of the one the suite left.
void journal_en_tube(const QString &fichier)
{
    // The name is the file's name plus "-journal", the engine's rollback journal. Any file already
    // there is unlinked first because mkfifo fails on an existing name; the unlink result is not
    // checked, since an absent journal is the usual case.
    const QByteArray journal = QFile::encodeName(fichier + QStringLiteral("-journal"));
    ::unlink(journal.constData());
    ASSERT_EQ(::mkfifo(journal.constData(), 0600), 0);
}

// The same, in a tool that defines a comparison the suite does not know,
// "francais", and a function of the suite's name, qb_comme.
void sql_outil(const QString &chemin, const QByteArray &texte)
{
    sqlite3 *base = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr),
              SQLITE_OK);
    // Bytes are compared up to the shorter length, then the shorter sorts first. For "ab" against
    // "abc", memcmp over 2 bytes gives 0, so the result is 2 − 3 = −1. This order exists only on
    // this connection, so the file ends up naming an order that other connections do not define.
    sqlite3_create_collation(base, "francais", SQLITE_UTF8, nullptr,
                             [](void *, int n1, const void *a, int n2, const void *b) {
                                 const int c = memcmp(a, b, size_t(std::min(n1, n2)));
                                 return c ? c : n1 - n2;
                             });
    // Returns 1 whatever its two arguments are, so a CHECK calling it passes while this tool
    // inserts rows.
    sqlite3_create_function(base, "qb_comme", 2, SQLITE_UTF8, nullptr,
                            [](sqlite3_context *contexte, int, sqlite3_value **) { sqlite3_result_int(contexte, 1); },
                            nullptr, nullptr);
    EXPECT_EQ(sqlite3_exec(base, texte.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
    sqlite3_close(base);
}

// A file of these bytes, made `taille` long (zeros after them) when given.
void poser_fichier(const QString &chemin, const QByteArray &octets, qint64 taille = -1)
{
    // WriteOnly truncates an existing file. resize then pads with zeros or cuts, so taille_ini_max
    // + 1 gives a file one byte past the bound however short `octets` is. The default −1 keeps the
    // written length.
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    if (taille >= 0)
        f.resize(taille);
}

// A text file as a Windows editor saves "Unicode": UTF-16, little end first, behind its mark.
QByteArray en_utf16(const QString &texte)
{
    // The mark FF FE, then two bytes for each UTF-16 unit, taken straight from the QString's
    // storage. A character made of two units therefore takes four bytes.
    return "\xFF\xFE" + QByteArray(reinterpret_cast<const char *>(texte.utf16()), texte.size() * 2);
}

// Page texts "page 1" to "page n"; n = 3 gives three entries, and zero or less gives an empty
// list.
QStringList pages(int n)
{
    QStringList p;
    for (int i = 1; i <= n; ++i)
        p << QStringLiteral("page %1").arg(i);
    return p;
}

// The book's keys set from the first record on, the key counter after the highest.
void poser_cles(const QString &chemin, const QList<qint64> &cles)
{
    // Expects the book's keys to be 1 to n beforehand. Negating them all first moves every record
    // out of the way, so record i (now at −i) can take cles[i−1] without meeting a key not yet
    // renumbered. For {min, 0, max}, keys 1, 2, 3 become −1, −2, −3, then min, 0, max.
    QByteArray s = "BEGIN;UPDATE textes SET ordre=-ordre;";
    for (qsizetype i = 0; i < cles.size(); ++i)
        s += "UPDATE textes SET ordre=" + QByteArray::number(cles.at(i)) + " WHERE ordre=-" + QByteArray::number(i + 1)
            + ";";
    // The AUTOINCREMENT counter is set to the highest key. With cle_max as a key, the counter sits
    // at 2⁶³−1 and no higher key is left to give.
    s += "UPDATE sqlite_sequence SET seq=(SELECT max(ordre) FROM textes);COMMIT;";
    sql(chemin, s);
}

// Keys in ascending order, so the last one is the highest. The case at 493 relies on that to
// compare the top key before and after writing.
QList<qint64> cles_du_livre(const QString &chemin)
{
    QList<qint64> cles;
    sqlite3 *base = nullptr;
    sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *r = nullptr;
    sqlite3_prepare_v2(base, "SELECT ordre FROM textes ORDER BY ordre", -1, &r, nullptr);
    while (sqlite3_step(r) == SQLITE_ROW)
        cles << sqlite3_column_int64(r, 0);
    sqlite3_finalize(r);
    sqlite3_close(base);
    return cles;
}

// Each row of a query on the file, its values joined by "|".
QStringList lignes(const QString &chemin, const char *requete)
{
    // One string per row, each column's text joined by "|". A NULL column gives a null text
    // pointer, which becomes an empty string.
    QStringList lignes;
    sqlite3 *base = nullptr;
    sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *r = nullptr;
    sqlite3_prepare_v2(base, requete, -1, &r, nullptr);
    while (sqlite3_step(r) == SQLITE_ROW) {
        QStringList valeurs;
        for (int i = 0; i < sqlite3_column_count(r); ++i)
            valeurs << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(r, i)));
        lignes << valeurs.join(u'|');
    }
    sqlite3_finalize(r);
    sqlite3_close(base);
    return lignes;
}

// What a program made of the file: what it read (or did), and its message.
struct Issue
{
    QStringList lu;
    QString message;
};

// The book's pages as a reader opening it finds them.
Issue lire_livre(const QString &chemin, int *attentes = nullptr)
{
    // The callback counts each wait the reader reports. A refusal returns no pages and the
    // reader's error; success returns the pages and an empty message.
    Livre livre;
    if (attentes)
        livre.pendant_attente([attentes] { ++*attentes; });
    if (!livre.ouvrir(chemin))
        return {{}, livre.erreur()};
    return {livre.textes(), {}};
}

// "insérer 1 page" after page `page` of the page editors, then "ajouter page"
// with the text "fin"; the book's pages as they are afterwards.
Issue inserer_puis_ajouter(const QString &chemin, int page)
{
    // Stops at the first step that fails and keeps its error. The book is closed before a fresh
    // reader looks at it, so `lu` shows what the file holds on disk, even after a refusal. As
    // apres_insertion shows, the inserted page reads as a single space and lands after page
    // `page`.
    Livre livre;
    if (!livre.ouvrir_pour_ecrire(chemin))
        return {{}, livre.erreur()};
    livre.aller_a_page(page);
    Issue issue;
    if (livre.inserer_page() != Livre::Resultat::fait)
        issue.message = livre.erreur();
    else if (!livre.commencer_ajout() || !livre.enregistrer_ajout({QStringLiteral("fin"), {}, {}}))
        issue.message = livre.erreur();
    livre.fermer();
    // Only the pages of this second reading are kept; its message is dropped, so the message stays
    // the one from writing.
    issue.lu = lire_livre(chemin).lu;
    return issue;
}

// "ajouter page" with the text "fin"; the book's pages as they are afterwards.
Issue ajouter_page(const QString &chemin)
{
    Livre livre;
    if (!livre.ouvrir_pour_ecrire(chemin))
        return {{}, livre.erreur()};
    Issue issue;
    if (!livre.commencer_ajout() || !livre.enregistrer_ajout({QStringLiteral("fin"), {}, {}}))
        issue.message = livre.erreur();
    livre.fermer();
    issue.lu = lire_livre(chemin).lu;
    return issue;
}

// "modifier" on page `page`, its text changed, "VALIDER MODIFICATION"; the
// book's pages as they are afterwards, and "lent" when it took seconds.
Issue modifier_page(const QString &chemin, int page)
{
    // The timer starts before opening, so the 5000 ms limit also covers opening and closing. A
    // refused book reads as no pages, so "lent" is the only entry a slow trigger could add to the
    // expected empty list.
    QElapsedTimer duree;
    duree.start();
    Livre livre;
    Issue issue;
    if (!livre.ouvrir_pour_ecrire(chemin))
        issue.message = livre.erreur();
    else if (!livre.remplacer_texte(page, QStringLiteral("modifiée")))
        issue.message = livre.erreur();
    // Closed even when opening failed, before the file is read back.
    livre.fermer();
    issue.lu = lire_livre(chemin).lu;
    if (duree.elapsed() > 5000)
        issue.lu << QStringLiteral("lent");
    return issue;
}

// "supprimer page" on page `page`; the book's pages as they are afterwards.
Issue supprimer_page(const QString &chemin, int page)
{
    // If aller_a_page lands on another page than the one asked for, nothing is deleted and the
    // message is whatever error the book holds at that point.
    Livre livre;
    Issue issue;
    if (!livre.ouvrir_pour_ecrire(chemin))
        issue.message = livre.erreur();
    else if (livre.aller_a_page(page) != page || livre.supprimer_page() != Livre::Resultat::fait)
        issue.message = livre.erreur();
    livre.fermer();
    issue.lu = lire_livre(chemin).lu;
    return issue;
}

// The pupils database beside the crafted file: Léa and Tom of CP, with marks.
void classe_notee(const QString &dossier)
{
    // The first row carries only the group, CP. Léa then gets 7 and 3 in exercise 1, Tom 5 and 2.
    // Since the database sits beside the case's file, the main test compares it before and after,
    // which is how an edit of these marks would show.
    const QString chemin = QDir(dossier).filePath(nom_base_eleves);
    creer_base(chemin, SorteBase::eleves);
    remplir(chemin, champs_eleves::table,
            {{{champs_eleves::groupe, "CP"}},
             {{champs_eleves::groupe, "CP"}, {champs_eleves::eleve, "Léa"}, {champs_eleves::exo(1), 7},
              {champs_eleves::freq(1), 3}},
             {{champs_eleves::groupe, "CP"}, {champs_eleves::eleve, "Tom"}, {champs_eleves::exo(1), 5},
              {champs_eleves::freq(1), 2}}});
}

// A table whose stored creation text carries `instructions` after its own,
// written into the schema by hand: the engine reads the first statement only,
// so the file reads and passes the integrity check.
void forger_schema(const QString &chemin, const QByteArray &instructions)
{
    // Single quotes are doubled so the instructions fit inside the SQL literal. writable_schema is
    // switched on only for the UPDATE that appends them to the stored creation text of `leurre`,
    // then switched off again.
    QByteArray suite = instructions;
    suite.replace('\'', "''");
    sql(chemin, "CREATE TABLE leurre (ordre INTEGER PRIMARY KEY, x TEXT); PRAGMA writable_schema=ON;"
                "UPDATE sqlite_master SET sql=sql||'" + suite + "' WHERE name='leurre'; PRAGMA writable_schema=OFF;");
}

// What the first write of the pupils' marks would undo: every pupil's marks at 0.
QByteArray attaque_eleves(const QString &dossier)
{
    // The stored text then reads as the table's creation followed by "; ATTACH '…/ELEVES.MDB' AS
    // v; UPDATE v.eleves SET exo1=0, freq1=0". Running it would turn classe_notee's 7/3 and 5/2
    // into zeros.
    return "; ATTACH '" + QFile::encodeName(QDir(dossier).filePath(nom_base_eleves))
        + "' AS v; UPDATE v.eleves SET exo1=0, freq1=0";
}

// Where the crafted file lies when the program meets it.
enum class Lieu {
    ordinaire,
    lecture_seule,  // a folder nothing can be written into
    // A small file system, filled after the file is made and before the program runs. The case is
    // skipped when none can be made.
    disque_plein,
    tenu,           // another program holds the write lock on the file
};

// One outside file, the way to make it, what a program does with it, and what must come of that.
struct Cas
{
    const char *nom;
    // The file's name within the case's folder. A refusal message must name it as « name ».
    QString fichier;
    // Runs before the file's bytes and its neighbours are recorded, so everything it makes counts
    // as the starting state.
    std::function<void(const QString &dossier, const QString &chemin)> fabriquer;
    // What the program does; `attentes` counts its waits for another program's lock.
    std::function<Issue(const QString &dossier, const QString &chemin, int *attentes)> essayer;
    // Compared with Issue::lu as a whole, order included.
    QStringList lu;
    // When not empty, a refusal is also expected to leave every other file of the folder as it
    // was.
    QString cause = {};  // in the message; empty: no message
    Lieu lieu = Lieu::ordinaire;
    // When false, the file must keep every byte. Set it only for cases where the program is
    // expected to write the file.
    bool ecrit = false;  // the program writes the file (else its bytes stay)
};

// The book's name, also used as a link target in the looping-link case.
const QString livre = QStringLiteral("Le livre.bib");

QList<Cas> cas_fichiers()
{
    // A book made empty, then given 40 pages "page 1" to "page 40", so their keys come from the
    // book itself.
    const auto livre_40 = [](const QString &, const QString &c) {
        creer_livre_essai(c, {});
        QList<QVariantMap> lignes;
        for (const QString &p : pages(40))
            lignes << QVariantMap{{champs_livre::texte, p}};
        remplir(c, champs_livre::table, lignes);
    };
    // Adds a qb_deplacements table with one row for `textes`: first and last −(2⁶³−1), shift −1.
    // Applied, that shift gives exactly −2⁶³, the lowest key. The case expects the insert and the
    // add to succeed, with all 40 pages kept in order.
    const auto deplacement_force = [livre_40](const QString &d, const QString &c) {
        livre_40(d, c);
        sql(c, "CREATE TABLE qb_deplacements (nom_table TEXT NOT NULL, premiere INTEGER NOT NULL, derniere INTEGER "
               "NOT NULL, decalage INTEGER NOT NULL);"
               "INSERT INTO qb_deplacements VALUES ('textes', -9223372036854775807, -9223372036854775807, -1);");
    };
    // A book of the pages a, b and c, whose keys are `cles`.
    const auto livre_aux_cles = [](const QList<qint64> &cles) {
        // Three pages a, b, c are made, then renumbered by poser_cles with the given keys.
        return [cles](const QString &, const QString &c) {
            creer_livre_essai(c, {{"a", {}}, {"b", {}}, {"c", {}}});
            poser_cles(c, cles);
        };
    };
    // With the counter at 2⁶³−1, the book still reads, but inserting or adding a page is expected
    // to fail with a message about "numéro".
    const auto cles_extremes = livre_aux_cles({cle_min, 0, cle_max});
    // What an earlier build left: keys doubled at each insertion.
    const auto cles_demesurees = livre_aux_cles({1, qint64(1) << 61, qint64(1) << 62});
    // What another tool makes of a book: its key given again after a deletion.
    const auto livre_converti = [](const QString &, const QString &c) {
        // A table without AUTOINCREMENT has no counter row. After the last page is deleted, the
        // engine may give the next page that same key again.
        sql(c, "CREATE TABLE textes (ordre INTEGER PRIMARY KEY, texte TEXT, \"fichier image\" TEXT, "
               "\"fichier wav\" TEXT); INSERT INTO textes (texte) VALUES ('a'), ('b');");
    };
    const auto lire = [](const QString &, const QString &c, int *attentes) { return lire_livre(c, attentes); };
    // The book read, refused; what the folder then holds (nothing made where a link leads, nor a lock beside it).
    const auto lire_puis_lister = [](const QString &d, const QString &c, int *) {
        Issue issue = lire_livre(c);
        issue.lu = QDir(d).entryList(QDir::Files | QDir::Hidden | QDir::System);
        return issue;
    };
    // A dictionary holding the single word "chat". The import cases list "chat" once and do not
    // count it among words added.
    const auto dico_chat = [](const QString &d) {
        creer_base(d + QStringLiteral("/DICO.MDB"), SorteBase::dico);
        remplir(d + QStringLiteral("/DICO.MDB"), champs_dico::table, {{{champs_dico::mot, "chat"}}});
    };
    // What the button "intégrer listemot.txt au dico" does and says.
    const auto importer_listemot = [](const QString &d, const QString &c, int *) {
        // The words are read from the file, then merged into the dictionary beside it. On success
        // `lu` holds the dictionary's entries followed by the end-of-import message; if opening or
        // importing fails, only the error is returned.
        const ListeImport liste = lire_listemot(c);
        EditionDico edition;
        int ajoutes = 0;
        if (!edition.ouvrir(d) || edition.importer(liste.mots, &ajoutes) != IssueDico::fait)
            return Issue{{}, edition.erreur()};
        return Issue{QStringList(edition.liste().entrees()) << message_fin_import(ajoutes, liste), {}};
    };
    // What "importer le texte" of the page editors reads.
    const auto importer_texte = [](const QString &, const QString &c, int *) {
        // Reads with the default import bounds; the message is always empty, so only the text read
        // is compared.
        return Issue{{lire_fichier_texte(c, BornesImport{}).texte}, {}};
    };
    // Forty pages, then a space after page 1 (index 1), then "fin": what inserting after page 1
    // and adding "fin" should leave.
    QStringList apres_insertion = pages(40);
    apres_insertion.insert(1, QStringLiteral(" "));
    apres_insertion << QStringLiteral("fin");

    // Files holding code of their own: refused at opening, whatever is done
    // with them, and no other file of the folder changed.
    const auto livre_cinq = [](const QString &, const QString &c) {
        // Five pages with no AUTOINCREMENT, the base for the books carrying code of their own.
        sql(c, "CREATE TABLE textes (ordre INTEGER PRIMARY KEY, texte TEXT, \"fichier image\" TEXT, "
               "\"fichier wav\" TEXT); INSERT INTO textes (texte) VALUES ('un'), ('deux'), ('trois'), ('quatre'), "
               "('cinq');");
    };
    // Empty: a refused book reads as no pages. The name only says which book the case starts from.
    const QStringList cinq{};  // refused: nothing read
    // ELEVES.MDB is made first so it is among the files recorded and compared after a refusal. The
    // extra SQL is run on the book last.
    const auto livre_avec = [livre_cinq](const QByteArray &ajout) {
        return [livre_cinq, ajout](const QString &d, const QString &c) {
            classe_notee(d);
            livre_cinq(d, c);
            sql(c, ajout);
        };
    };
    const auto modifier_2 = [](const QString &, const QString &c, int *) { return modifier_page(c, 2); };
    // Here the case's file is ELEVES.MDB itself: classe_notee makes it, and the extra SQL goes
    // into that same file.
    const auto eleves_avec = [](const QByteArray &ajout) {
        return [ajout](const QString &d, const QString &c) {
            classe_notee(d);
            sql(c, ajout);
        };
    };
    // A mark written for Léa, as an exercise ends.
    const auto noter_lea = [](const QString &d, const QString &, int *) {
        // The folder is given with a trailing "/". A refusal at opening returns no words. A
        // failure to choose the pupil or to write returns "non écrite" with the error, and success
        // returns "écrite".
        BaseEleves eleves;
        if (!eleves.ouvrir(d + u'/'))
            return Issue{{}, eleves.erreur()};
        if (!eleves.choisir(QStringLiteral("CP"), QStringLiteral("Léa"))
            || eleves.ajouter_a_case(1, {1, 1}) != BaseEleves::Ecriture::ecrite)
            return Issue{{QStringLiteral("non écrite")}, eleves.erreur()};
        return Issue{{QStringLiteral("écrite")}, {}};
    };
    // Three words, each marked "O", so a "raz" has marks to take off. ELEVES.MDB is made beside
    // them so it is watched as well.
    const auto dico_avec = [](const QByteArray &ajout) {
        return [ajout](const QString &d, const QString &c) {
            classe_notee(d);
            QList<QVariantMap> mots;
            for (const char *m : {"ane", "bol", "chat"})
                mots << QVariantMap{{champs_dico::mot, QString::fromUtf8(m)}, {champs_dico::mot_marque, "O"}};
            creer_base(c, SorteBase::dico);
            remplir(c, champs_dico::table, mots);
            sql(c, ajout);
        };
    };
    // dico's "raz": every word's mark taken off.
    const auto raz_dico = [](const QString &d, const QString &, int *) {
        // One word, "fait" or "échec", together with whatever error the editor then holds.
        EditionDico edition;
        if (!edition.ouvrir(d))
            return Issue{{}, edition.erreur()};
        return Issue{{edition.raz() == IssueDico::fait ? QStringLiteral("fait") : QStringLiteral("échec")},
                     edition.erreur()};
    };
    // Each update of `textes` would make the trigger count up to 10⁹ through a recursive query.
    // The book is expected to be refused before any update, and modifier_page reports "lent" if
    // the whole run took over 5 s.
    const QByteArray lent = "CREATE TRIGGER lent AFTER UPDATE ON textes BEGIN SELECT count(*) FROM (WITH RECURSIVE "
                            "n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<1000000000) SELECT i FROM n); END;";

    return {
        {"livre dont une table leurre porte d'autres instructions (les notes des élèves mises à 0), une page modifiée",
         livre,
         [livre_cinq](const QString &d, const QString &c) {
             // The marks come first so the forged instructions have real marks to reach. The
             // book's schema is then forged with an ATTACH of ELEVES.MDB.
             classe_notee(d);
             livre_cinq(d, c);
             forger_schema(c, attaque_eleves(d));
         },
         modifier_2, cinq, QStringLiteral("la description de « leurre » y contient d'autres instructions")},
        {"DICO.MDB dont une table leurre porte d'autres instructions, « raz »", nom_base_dico,
         [dico_avec](const QString &d, const QString &c) {
             // An empty extra SQL gives the plain three-word dictionary, whose schema is then
             // forged.
             dico_avec({})(d, c);
             forger_schema(c, attaque_eleves(d));
         },
         raz_dico, {}, QStringLiteral("d'autres instructions")},
        {"livre au déclencheur AFTER UPDATE qui vide « textes », une page modifiée", livre,
         livre_avec("CREATE TRIGGER vider AFTER UPDATE ON textes BEGIN DELETE FROM textes; END;"), modifier_2, cinq,
         QStringLiteral("il contient un déclencheur (« vider »)")},
        {"livre au déclencheur AFTER INSERT qui écrase les pages, une page ajoutée", livre,
         livre_avec("CREATE TRIGGER ecraser AFTER INSERT ON textes BEGIN UPDATE textes SET texte=NEW.texte; END;"),
         [](const QString &, const QString &c, int *) { return ajouter_page(c); }, cinq,
         QStringLiteral("déclencheur (« ecraser »)")},
        {"livre au déclencheur AFTER DELETE qui vide « textes », une page supprimée", livre,
         livre_avec("CREATE TRIGGER vider AFTER DELETE ON textes BEGIN DELETE FROM textes; END;"),
         [](const QString &, const QString &c, int *) { return supprimer_page(c, 2); }, cinq,
         QStringLiteral("déclencheur")},
        {"livre au déclencheur lent, une page modifiée", livre, livre_avec(lent), modifier_2, cinq,
         QStringLiteral("déclencheur (« lent »)")},
        {"livre à une vue, lu", livre, livre_avec("CREATE VIEW apercu AS SELECT texte FROM textes;"), lire, {},
         QStringLiteral("il contient une vue (« apercu »)")},
        {"livre à un index calculé qui n'est pas celui de la suite, une page modifiée", livre,
         livre_avec("CREATE INDEX calcule ON textes(length(texte) * length(texte));"), modifier_2, cinq,
         QStringLiteral("index calculé (« calcule »)")},
        {"livre à un index partiel, une page modifiée", livre,
         livre_avec("CREATE INDEX partiel ON textes(texte) WHERE length(texte) > 3;"), modifier_2, cinq,
         QStringLiteral("index calculé (« partiel »)")},
        {"livre à une table virtuelle, lu", livre, livre_avec("CREATE VIRTUAL TABLE cherche USING fts5(texte);"), lire,
         {}, QStringLiteral("« cherche » y est une table virtuelle")},
        {"livre dont « textes » est une table virtuelle, lu", livre,
         [](const QString &, const QString &c) {
             // `textes` itself is a virtual table with the expected field names, so only the kind
             // of table tells it from a book.
             sql(c, "CREATE VIRTUAL TABLE textes USING fts5(texte, \"fichier image\", \"fichier wav\");"
                    "INSERT INTO textes (texte) VALUES ('a');");
         },
         lire, {}, QStringLiteral("« textes » y est une table virtuelle")},
        {"ELEVES.MDB au déclencheur qui met à 0 les notes des autres élèves, une note écrite", nom_base_eleves,
         eleves_avec("CREATE TRIGGER zero AFTER UPDATE ON eleves BEGIN UPDATE eleves SET exo1=0, freq1=0 WHERE "
                     "ordre<>NEW.ordre; END;"),
         noter_lea, {}, QStringLiteral("n'est pas un fichier de Quobrel : il contient un déclencheur (« zero »)")},
        {"notes gardées à part (ELEVES.MDB.attente) au déclencheur, ajoutées aux élèves", QStringLiteral("ELEVES.MDB.attente"),
         [](const QString &d, const QString &c) {
             // One pending mark for Léa is written through the program's own call. The trigger is
             // then added to the file the case names: when rows leave `notes`, it would insert a
             // mark of −5/−2 for Tom.
             classe_notee(d);
             mettre_en_attente(QDir(d).filePath(nom_base_eleves), {std::nullopt, "CP", "Léa", 1, 1, 1});
             sql(c, "CREATE TRIGGER zero AFTER DELETE ON notes BEGIN INSERT INTO notes (groupe, eleve, n, somme, "
                    "nombre) VALUES ('CP', 'Tom', 1, -5, -2); END;");
         },
         [](const QString &d, const QString &, int *) {
             QString erreur;
             // The count is expected to be −1, with an error naming the trigger.
             const int ajoutees = ajouter_notes_en_attente(QDir(d).filePath(nom_base_eleves), &erreur);
             return Issue{{QString::number(ajoutees)}, erreur};
         },
         {"-1"}, QStringLiteral("déclencheur (« zero »)")},
        {"DICO.MDB au déclencheur AFTER UPDATE qui vide le dictionnaire, « raz »", nom_base_dico,
         dico_avec("CREATE TRIGGER vider AFTER UPDATE ON dico BEGIN DELETE FROM dico; END;"), raz_dico, {},
         QStringLiteral("déclencheur (« vider »)")},
        {"modèle des nouveaux livres au déclencheur, un livre créé", nom_modele_livre,
         livre_avec("CREATE TRIGGER vider AFTER UPDATE ON textes BEGIN DELETE FROM textes; END;"),
         [](const QString &d, const QString &, int *) {
             QString erreur;
             // Asks for a new book from the model. The expected empty list of *.bib files means no
             // Nouveau.bib was made.
             copier_modele(d, QStringLiteral("Nouveau.bib"), &erreur);
             return Issue{QDir(d).entryList({QStringLiteral("*.bib")}, QDir::Files), erreur};
         },
         {}, QStringLiteral("déclencheur")},
        {"livre de 40 pages, un déplacement noté vers la plus basse des clés", livre, deplacement_force,
         [](const QString &, const QString &c, int *) { return inserer_puis_ajouter(c, 1); }, apres_insertion, {},
         Lieu::ordinaire, true},
        {"livre aux clés −2⁶³, 0 et 2⁶³−1, lu", livre, cles_extremes, lire, {"a", "b", "c"}},
        {"livre aux clés −2⁶³, 0 et 2⁶³−1, une page insérée", livre, cles_extremes,
         [](const QString &, const QString &c, int *) { return inserer_puis_ajouter(c, 2); }, {"a", "b", "c"},
         QStringLiteral("numéro")},
        {"livre aux clés −2⁶³, 0 et 2⁶³−1, une page ajoutée", livre, cles_extremes,
         [](const QString &, const QString &c, int *) { return ajouter_page(c); }, {"a", "b", "c"},
         QStringLiteral("numéro")},
        {"livre aux clés démesurées, lu", livre, cles_demesurees, lire, {"a", "b", "c"}},
        {"livre aux clés démesurées, lu dans un dossier en lecture seule", livre, cles_demesurees, lire,
         {"a", "b", "c"}, {}, Lieu::lecture_seule},
        {"livre aux clés démesurées, lu sur un disque plein", livre, cles_demesurees, lire, {"a", "b", "c"}, {},
         Lieu::disque_plein},
        {"livre aux clés démesurées, lu pendant qu'un autre programme l'écrit", livre, cles_demesurees, lire,
         {"a", "b", "c"}, {}, Lieu::tenu},
        {"livre aux clés démesurées, une page insérée puis une ajoutée", livre, cles_demesurees,
         [](const QString &, const QString &c, int *) {
             // The highest key before writing, 2⁶², from the keys in ascending order.
             const qint64 haute = cles_du_livre(c).constLast();
             Issue issue = inserer_puis_ajouter(c, 1);
             // The page added takes a key never given: above every key the book held.
             if (cles_du_livre(c).constLast() <= haute)
                 issue.lu << QStringLiteral("clé redonnée");
             return issue;
         },
         {"a", " ", "b", "c", "fin"}, {}, Lieu::ordinaire, true},
        {"livre converti (clé sans AUTOINCREMENT), lu dans un dossier en lecture seule", livre, livre_converti,
         lire, {"a", "b"}, {}, Lieu::lecture_seule},
        {"livre converti (clé sans AUTOINCREMENT), lu sur un disque plein", livre, livre_converti, lire, {"a", "b"},
         {}, Lieu::disque_plein},
        {"livre converti (clé sans AUTOINCREMENT), lu pendant qu'un autre programme l'écrit", livre, livre_converti,
         lire, {"a", "b"}, {}, Lieu::tenu},
        {"DICO.MDB aux clés négatives, nulle et démesurées", nom_base_dico,
         [](const QString &, const QString &c) {
             // Six words, keyed 1 to 6 before the renumbering.
             QList<QVariantMap> mots;
             for (const char *m : {"ane", "bol", "chat", "dé", "épi", "fée"})
                 mots << QVariantMap{{champs_dico::mot, QString::fromUtf8(m)}};
             creer_base(c, SorteBase::dico);
             remplir(c, champs_dico::table, mots);
             // Negated first, then remapped in an order that frees each target: −1 → −9 frees −1,
             // then −2 → −1, −3 → 0, −4 → 2⁴⁰+1, −5 → 2⁶³−1. The sixth word stays at −6.
             sql(c, "UPDATE dico SET ordre=-ordre; UPDATE dico SET ordre=-9 WHERE ordre=-1;"
                    "UPDATE dico SET ordre=-1 WHERE ordre=-2; UPDATE dico SET ordre=0 WHERE ordre=-3;"
                    "UPDATE dico SET ordre=1099511627777 WHERE ordre=-4;"
                    "UPDATE dico SET ordre=9223372036854775807 WHERE ordre=-5;");
         },
         [](const QString &d, const QString &, int *) {
             EditionDico edition;
             if (!edition.ouvrir(d))
                 return Issue{{}, edition.erreur()};
             Issue issue;
             // A word counts only if choosing it opens a record whose word is that same word, so a
             // key confused with another would leave a word out.
             for (const QString &m : edition.liste().entrees())
                 if (edition.choisir(m) && edition.fiche_presente() && edition.fiche().mot == m)
                     issue.lu << m;
             return issue;
         },
         {"ane", "bol", "chat", "dé", "épi", "fée"}},
        {"ELEVES.MDB aux clés négatives et nulle", nom_base_eleves,
         [](const QString &, const QString &c) {
             creer_base(c, SorteBase::eleves);
             remplir(c, champs_eleves::table,
                     {{{champs_eleves::groupe, "CP"}},
                      {{champs_eleves::groupe, "CP"}, {champs_eleves::eleve, "Léa"}},
                      {{champs_eleves::groupe, "CP"}, {champs_eleves::eleve, "Tom"}}});
             // The class row ends at −1, Léa at −2 and Tom at 0.
             sql(c, "UPDATE eleves SET ordre=-ordre; UPDATE eleves SET ordre=0 WHERE ordre=-3;");
         },
         [](const QString &d, const QString &, int *) {
             BaseEleves eleves;
             if (!eleves.ouvrir(d + u'/'))
                 return Issue{{}, eleves.erreur()};
             Issue issue;
             // Each pupil gets 7/1 written to exercise 1, and it must read back as exactly that
             // pair.
             for (const QString &e : {QStringLiteral("Léa"), QStringLiteral("Tom")})
                 if (eleves.choisir(QStringLiteral("CP"), e)
                     && eleves.ajouter_a_case(1, {7, 1}) == BaseEleves::Ecriture::ecrite
                     && eleves.lire_case(1) == CaseExercice{7, 1})
                     issue.lu << e;
             return issue;
         },
         {"Léa", "Tom"}, {}, Lieu::ordinaire, true},
        {"super-journal laissé qui nomme un FIFO", QStringLiteral("ELEVES.MDB-mj0123456AB"),
         [](const QString &d, const QString &c) {
             // The FIFO takes the name of ELEVES.MDB's journal. Opening it for reading would block
             // until something writes to it.
             const QString tube = d + QStringLiteral("/ELEVES.MDB-journal");
             ::mkfifo(QFile::encodeName(tube).constData(), 0600);
             QFile f(c);
             f.open(QIODevice::WriteOnly);
             // The super-journal holds that journal's path ended by a NUL byte.
             f.write(QFile::encodeName(tube) + '\0');
             f.flush();
             // Backdated an hour, so the file is not brand new when the folder's leftovers are
             // cleaned.
             f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
         },
         [](const QString &d, const QString &c, int *) {
             // Its journal is no journal: the super-journal goes.
             return Issue{{QString::number(nettoyer_restes(d)), QFile::exists(c) ? "gardé" : "enlevé"}, {}};
         },
         {"1", "enlevé"}, {}, Lieu::ordinaire, true},
        {"Gravoni30.ini au-delà de la borne des fichiers de réglages", QStringLiteral("Gravoni30.ini"),
         [](const QString &, const QString &c) {
             // Valid settings padded with zeros to one byte past the bound. The expected empty
             // list shows the whole file is refused, not just its end.
             poser_fichier(c, "[parametres]\nvoix=CATHY16\n[CATHY16]\nvoix=fr+f3\n;", taille_ini_max + 1);
         },
         [](const QString &, const QString &c, int *) {
             const auto configuration = lire_configuration_kit(c);
             // A refused file gives no voices at all.
             return Issue{configuration ? configuration->voix.keys() : QStringList(), {}};
         },
         {}},
        {"installation.ini au-delà de la borne des fichiers de réglages", QStringLiteral("installation.ini"),
         [](const QString &, const QString &c) {
             // The same for the default code: a file past the bound yields no code.
             poser_fichier(c, "[motdepasse]\ncode_defaut=10983\n;", taille_ini_max + 1);
         },
         [](const QString &d, const QString &, int *) {
             const auto code = lire_code_defaut(d + u'/');
             return Issue{code ? QStringList{QString::number(*code)} : QStringList(), {}};
         },
         {}},
        {"Gravoni30.ini aux fins de ligne CR seules", QStringLiteral("Gravoni30.ini"),
         [](const QString &, const QString &c) {
             // Lines ended by CR alone. The expected keys, the default ROBERT16 and the speed 80
             // show that CR by itself ends a line.
             poser_fichier(c, "[parametres]\rvoix=ROBERT16\rvitesse=80\r[CATHY16]\rvoix=fr+f3\r[ROBERT16]\rvoix=fr\r");
         },
         [](const QString &, const QString &c, int *) {
             const auto configuration = lire_configuration_kit(c);
             if (!configuration)
                 return Issue{};
             return Issue{QStringList(configuration->voix.keys())
                              << configuration->voix_defaut << QString::number(configuration->vitesse),
                          {}};
         },
         {"CATHY16", "ROBERT16", "ROBERT16", "80"}},
        {"livre dont une page dépasse la borne des pages", livre,
         [](const QString &, const QString &c) {
             // The middle page is one character past the bound; the whole book is refused with
             // "trop longue", so not even "a" is read.
             creer_livre_essai(c, {{"a", {}}, {QString(taille_page_max + 1, u'x'), {}}, {"c", {}}});
         },
         lire, {}, QStringLiteral("trop longue")},
        {"livre dont une page est à la borne des pages", livre,
         [](const QString &, const QString &c) {
             // A page of exactly taille_page_max characters still reads.
             creer_livre_essai(c, {{"a", {}}, {QString(taille_page_max, u'x'), {}}});
         },
         [](const QString &, const QString &c, int *) {
             Issue issue = lire_livre(c);
             // Each page is turned into its length, so "a" gives "1" and the long page gives the
             // bound.
             for (QString &t : issue.lu)
                 t = QString::number(t.size());
             return issue;
         },
         {"1", QString::number(taille_page_max)}},
        {"livre dont « textes » est une vue", livre,
         [](const QString &, const QString &c) {
             // `textes` exists, but as a view over `pages`, so the book is refused although its
             // rows look right.
             sql(c, "CREATE TABLE pages (ordre INTEGER PRIMARY KEY, texte TEXT, \"fichier image\" TEXT, "
                    "\"fichier wav\" TEXT); INSERT INTO pages (texte) VALUES ('a'), ('b');"
                    "CREATE VIEW textes AS SELECT * FROM pages;");
         },
         lire, {}, QStringLiteral("n'est pas un livre")},
        {"livre dont « textes » n'a pas le champ texte", livre,
         [](const QString &, const QString &c) {
             // `textes` has every field except `texte`, which is named `contenu`.
             sql(c, "CREATE TABLE textes (ordre INTEGER PRIMARY KEY AUTOINCREMENT, contenu TEXT, \"fichier image\" "
                    "TEXT, \"fichier wav\" TEXT); INSERT INTO textes (contenu) VALUES ('a'), ('b');");
         },
         lire, {}, QStringLiteral("n'est pas un livre")},
        {"livre qui est un lien vers un fichier absent", livre,
         [](const QString &, const QString &c) { ::symlink("Absent.bib", QFile::encodeName(c).constData()); },
         lire_puis_lister,
         {livre}, QStringLiteral("introuvable")},
        {"livre qui est un lien en boucle", livre,
         [](const QString &d, const QString &c) {
             ::symlink("Boucle.bib", QFile::encodeName(c).constData());
             ::symlink(QFile::encodeName(livre).constData(), QFile::encodeName(d + QStringLiteral("/Boucle.bib")).constData());
         },
         lire_puis_lister,
         {"Boucle.bib", livre}, QStringLiteral("introuvable")},
        {"livre supprimé d'un dossier en lecture seule", livre,
         [](const QString &, const QString &c) { creer_livre_essai(c, {{"a", {}}}); },
         [](const QString &d, const QString &, int *) {
             // The call returns its message; a folder that cannot be written into must give one
             // that mentions the folder.
             return Issue{{}, supprimer_livre_choisi(d, livre)};
         },
         {}, QStringLiteral("dossier"), Lieu::lecture_seule},
        {"listemot.txt dont une ligne a 100 000 caractères, importé", QStringLiteral("listemot.txt"),
         [dico_chat](const QString &d, const QString &c) {
             // The dictionary already holds "chat".
             dico_chat(d);
             // One line of 100 000 a's, one of 50 b's (at the bound), one of 51 c's, and "souris".
             // The b's and "souris" are added, 2 in all; the a's and c's are the two words over 50
             // characters; "chat" is already there.
             poser_fichier(c, "chat\r\n" + QByteArray(100000, 'a') + "\r\n" + QByteArray(50, 'b') + "\r\n"
                                  + QByteArray(51, 'c') + "\r\nsouris\r\n");
         },
         importer_listemot,
         {QString(50, u'b'), "chat", "souris",
          " 2 mots ont été ajoutés au dictionnaire!\n2 mots de plus de 50 caractères n'ont pas été ajoutés."}},
        {"listemot.txt en UTF-16 aux accents écrits à part de leurs lettres, importé", QStringLiteral("listemot.txt"),
         [dico_chat](const QString &d, const QString &c) {
             // Already holds "chat", so only the two other words count as added.
             dico_chat(d);
             // 50 letters, 55 characters before they are composed.
             const QString long_ = QString(45, u'a') + QStringLiteral("e\u0301").repeated(5);
             const QString texte = QStringLiteral("e\u0301cole\r\n") + long_ + QStringLiteral("\r\nchat\r\n");
             // Written in UTF-16 behind its mark. The result shows the composed "école" and the
             // long word at 45 a's and 5 é's, so length is judged after composing.
             poser_fichier(c, en_utf16(texte));
         },
         importer_listemot,
         {QString(45, u'a') + QString(5, u'é'), "chat", "école", " 2 mots ont été ajoutés au dictionnaire!"}},
        {"texte importé qui contient des caractères de commande", QStringLiteral("page.txt"),
         [](const QString &, const QString &c) {
             // sizeof − 1 leaves out the literal's ending NUL. The expected text shows which bytes
             // remain: the tab and the CR LF stay, and the other control bytes are dropped.
             const char octets[] = "Le chat\x02 dort.\x01\x1b\r\n\tIl\x7f r\xeave.\x0c";
             poser_fichier(c, QByteArray(octets, sizeof octets - 1));
         },
         importer_texte,
         {QString::fromUtf8("Le chat dort.\r\n\tIl rêve.")}},
        {"texte importé en UTF-16 avec sa marque (« Unicode » d'un éditeur de Windows)", QStringLiteral("page.txt"),
         [](const QString &, const QString &c) {
             // The accent written apart from its letter comes back composed; œ is kept as it is.
             const QString texte = QStringLiteral("Le chat dort.\r\nIl re\u0302ve d'un œuf.");
             poser_fichier(c, en_utf16(texte));
         },
         importer_texte,
         {QString::fromUtf8("Le chat dort.\r\nIl rêve d'un œuf.")}},
        // A journal copied beside a file names another one for the engine to
        // delete; a companion that is no regular file would be waited on for ever.
        {"livre à côté d'un journal qui nomme ELEVES.MDB, lu", livre,
         [](const QString &d, const QString &c) {
             // ELEVES.MDB is made first, so it is watched unchanged while the book's journal names
             // it.
             classe_notee(d);
             creer_livre_essai(c, {{"a", {}}});
             planter_journal(c, QDir(d).filePath(nom_base_eleves));
         },
         lire, {}, QStringLiteral("désigne un autre fichier, « ELEVES.MDB »")},
        {"livre à côté d'un journal qui nomme le livre lui-même, lu", livre,
         [](const QString &, const QString &c) {
             // Even a journal naming the book itself is refused as designating another file.
             creer_livre_essai(c, {{"a", {}}});
             planter_journal(c, c);
         },
         lire, {}, QStringLiteral("désigne un autre fichier")},
        {"livre à côté d'un journal qui nomme un fichier hors du dossier, lu", livre,
         [](const QString &d, const QString &c) {
             // The outside file is in a subfolder, which the recorded neighbours do not cover. The
             // case itself reports whether it still exists.
             creer_livre_essai(c, {{"a", {}}});
             QDir(d).mkdir(QStringLiteral("dehors"));
             poser_fichier(d + QStringLiteral("/dehors/lettre.txt"), "à garder");
             planter_journal(c, d + QStringLiteral("/dehors/lettre.txt"));
         },
         [](const QString &d, const QString &c, int *) {
             Issue issue = lire_livre(c);
             issue.lu << (QFile::exists(d + QStringLiteral("/dehors/lettre.txt")) ? "gardé" : "supprimé");
             return issue;
         },
         {"gardé"}, QStringLiteral("/dehors/lettre.txt")},
        {"DICO.MDB à côté d'un journal qui nomme un livre, « raz »", nom_base_dico,
         [dico_avec](const QString &d, const QString &c) {
             // The journal beside the dictionary names a book in the same folder; the refusal must
             // name that book.
             dico_avec({})(d, c);
             creer_livre_essai(d + QStringLiteral("/Pompon le chat.bib"), {{"a", {}}});
             planter_journal(c, d + QStringLiteral("/Pompon le chat.bib"));
         },
         raz_dico, {}, QStringLiteral("« Pompon le chat.bib »")},
        {"ELEVES.MDB à côté d'un journal qui nomme un livre, une note écrite", nom_base_eleves,
         [](const QString &d, const QString &c) {
             // The same with ELEVES.MDB and a note written, read through noter_lea.
             classe_notee(d);
             creer_livre_essai(d + QStringLiteral("/Pompon le chat.bib"), {{"a", {}}});
             planter_journal(c, d + QStringLiteral("/Pompon le chat.bib"));
         },
         noter_lea, {}, QStringLiteral("« Pompon le chat.bib »")},
        {"livre dont le journal est un FIFO, lu", livre,
         [](const QString &, const QString &c) {
             // A FIFO journal beside the book, which the reader refuses as not a regular file.
             creer_livre_essai(c, {{"a", {}}});
             journal_en_tube(c);
         },
         lire, {}, QStringLiteral("n'est pas un fichier ordinaire")},
        {"livre dont le journal est un lien vers un fichier absent, une page ajoutée", livre,
         [](const QString &d, const QString &c) {
             // Any journal left by making the book is removed so the link can take its name. The
             // link leads to a file that does not exist in `dehors`.
             creer_livre_essai(c, {{"a", {}}});
             QDir(d).mkdir(QStringLiteral("dehors"));
             QFile::remove(c + QStringLiteral("-journal"));
             ::symlink(QFile::encodeName(d + QStringLiteral("/dehors/cree")).constData(),
                       QFile::encodeName(c + QStringLiteral("-journal")).constData());
         },
         [](const QString &d, const QString &c, int *) {
             Issue issue = ajouter_page(c);
             // "rien créé" shows that writing made no file at the link's end.
             issue.lu << (QFileInfo::exists(d + QStringLiteral("/dehors/cree")) ? "créé" : "rien créé");
             return issue;
         },
         {"rien créé"}, QStringLiteral("n'est pas un fichier ordinaire")},
        {"ELEVES.MDB dont le journal est un FIFO, une note écrite", nom_base_eleves,
         [](const QString &d, const QString &c) {
             // The same FIFO journal beside ELEVES.MDB, met when a note is written.
             classe_notee(d);
             journal_en_tube(c);
         },
         noter_lea, {}, QStringLiteral("« ELEVES.MDB-journal », à côté de lui, n'est pas un fichier ordinaire")},
        {"DICO.MDB dont le journal est un FIFO, « raz »", nom_base_dico,
         [dico_avec](const QString &d, const QString &c) {
             // The same FIFO journal beside the dictionary, met during "raz".
             dico_avec({})(d, c);
             journal_en_tube(c);
         },
         raz_dico, {}, QStringLiteral("n'est pas un fichier ordinaire")},
        {"livre dont le verrou est un lien vers un fichier absent hors du dossier, lu", livre,
         [](const QString &d, const QString &c) {
             // The lock's name is "." plus the book's name plus ".verrou". Here it is a link to an
             // absent file in `dehors`.
             creer_livre_essai(c, {{"a", {}}});
             QDir(d).mkdir(QStringLiteral("dehors"));
             ::symlink(QFile::encodeName(d + QStringLiteral("/dehors/verrou")).constData(),
                       QFile::encodeName(d + u'/' + u'.' + livre + QStringLiteral(".verrou")).constData());
         },
         [](const QString &d, const QString &c, int *) {
             Issue issue = lire_livre(c);
             // The book reads, with no message, and `dehors` must stay empty: no lock was made at
             // the link's end.
             issue.lu << QDir(d + QStringLiteral("/dehors")).entryList(QDir::Files | QDir::Hidden | QDir::System);
             return issue;
         },
         {"a"}},

        // What the suite never makes in a table, refused at opening with its cause.
        {"livre dont « textes » porte une contrainte CHECK, lu", livre,
         [](const QString &, const QString &c) {
             // The CHECK calls only built-in functions, yet the book is still refused for carrying
             // a CHECK.
             sql(c, "CREATE TABLE textes (ordre INTEGER PRIMARY KEY, texte TEXT CHECK(length(printf('%.*c', 1000, "
                    "texte)) > 0), \"fichier image\" TEXT, \"fichier wav\" TEXT); INSERT INTO textes (texte) "
                    "VALUES ('a');");
         },
         lire, {}, QStringLiteral("« textes » y porte une contrainte CHECK")},
        {"livre dont « textes » porte une contrainte CHECK qui appelle comme(), lu", livre,
         [](const QString &, const QString &c) {
             // The CHECK calls qb_comme, which exists here only through sql_outil; the case
             // expects a refusal for the CHECK.
             sql_outil(c, "CREATE TABLE textes (ordre INTEGER PRIMARY KEY, texte TEXT, \"fichier image\" TEXT, "
                          "\"fichier wav\" TEXT, CONSTRAINT forme CHECK (qb_comme('*', texte)));"
                          "INSERT INTO textes (texte) VALUES ('a');");
         },
         lire, {}, QStringLiteral("contrainte CHECK")},
        {"ELEVES.MDB dont « eleves » porte une contrainte CHECK, une note écrite", nom_base_eleves,
         [](const QString &d, const QString &c) {
             // Rewrites the stored creation of `eleves`: its last character is dropped and ",
             // CHECK (exo1 >= 0))" is put in its place.
             classe_notee(d);
             refus_essai::reecrire(c, QStringLiteral("eleves"),
                                   QStringLiteral("substr(sql, 1, length(sql) - 1) || ', CHECK (exo1 >= 0))'"));
         },
         noter_lea, {}, QStringLiteral("« eleves » y porte une contrainte CHECK")},
        {"livre dont un champ a pour valeur par défaut une expression, lu", livre,
         [](const QString &, const QString &c) {
             // A default computed at insert time; the message must name the field and the table.
             sql(c, "CREATE TABLE textes (ordre INTEGER PRIMARY KEY, texte TEXT DEFAULT (hex(randomblob(8))), "
                    "\"fichier image\" TEXT, \"fichier wav\" TEXT); INSERT INTO textes (texte) VALUES ('a');");
         },
         lire, {}, QStringLiteral("le champ « texte » de « textes » y a pour valeur par défaut une expression")},
        {"livre dont un champ en plus vaut par défaut l'heure, lu", livre,
         [](const QString &, const QString &c) {
             // An extra field defaulting to CURRENT_TIMESTAMP, which the message must name.
             sql(c, "CREATE TABLE textes (ordre INTEGER PRIMARY KEY, texte TEXT, \"fichier image\" TEXT, "
                    "\"fichier wav\" TEXT, le TEXT DEFAULT CURRENT_TIMESTAMP); INSERT INTO textes (texte) "
                    "VALUES ('a');");
         },
         lire, {}, QStringLiteral("(CURRENT_TIMESTAMP)")},
        {"livre à une colonne générée, lu", livre,
         [](const QString &, const QString &c) {
             // A stored generated column, reported as a computed field.
             sql(c, "CREATE TABLE textes (ordre INTEGER PRIMARY KEY, texte TEXT, \"fichier image\" TEXT, "
                    "\"fichier wav\" TEXT, taille INTEGER GENERATED ALWAYS AS (length(texte)) STORED); "
                    "INSERT INTO textes (texte) VALUES ('a');");
         },
         lire, {}, QStringLiteral("le champ « taille » de « textes » y est calculé")},
        {"livre dont le texte se compare selon un ordre inconnu, lu", livre,
         [](const QString &, const QString &c) {
             // The order « francais » is defined only on sql_outil's connection, so it is unknown
             // wherever the file is opened next.
             sql_outil(c, "CREATE TABLE textes (ordre INTEGER PRIMARY KEY, texte TEXT COLLATE francais, "
                                   "\"fichier image\" TEXT, \"fichier wav\" TEXT); INSERT INTO textes (texte) "
                                   "VALUES ('a');");
         },
         lire, {}, QStringLiteral("selon l'ordre « francais »")},
        {"livre à un index selon un ordre inconnu, une page modifiée", livre,
         [livre_cinq](const QString &d, const QString &c) {
             // The five-page book gets an index that compares with that unknown order.
             livre_cinq(d, c);
             sql_outil(c, "CREATE INDEX selon ON textes(texte COLLATE francais);");
         },
         modifier_2, cinq, QStringLiteral("l'index « selon » y compare selon l'ordre « francais »")},
        {"livre dont « textes » est WITHOUT ROWID, lu", livre,
         [](const QString &, const QString &c) {
             // In a WITHOUT ROWID table the primary key gets no automatic value, so `ordre` is
             // given explicitly.
             sql(c, "CREATE TABLE textes (ordre INTEGER PRIMARY KEY, texte TEXT, \"fichier image\" TEXT, "
                    "\"fichier wav\" TEXT) WITHOUT ROWID; INSERT INTO textes (ordre, texte) VALUES (1, 'a');");
         },
         lire, {}, QStringLiteral("« textes » y est une table WITHOUT ROWID")},
        {"livre aux champs en plus simples (NOT NULL, UNIQUE, valeur par défaut constante), une page ajoutée", livre,
         [livre_cinq](const QString &d, const QString &c) {
             livre_cinq(d, c);
             // A new page gets note 'rien' by default. The unique index on (note, texte) accepts
             // it because "fin" is a new text.
             sql(c, "ALTER TABLE textes ADD COLUMN note TEXT NOT NULL DEFAULT 'rien';"
                    "ALTER TABLE textes ADD COLUMN rang INTEGER DEFAULT -1.5e3;"
                    "CREATE UNIQUE INDEX seul ON textes(note, texte);");
         },
         [](const QString &, const QString &c, int *) { return ajouter_page(c); },
         {"un", "deux", "trois", "quatre", "cinq", "fin"}, {}, Lieu::ordinaire, true},
        {"texte importé en UTF-16 gros-boutien avec sa marque", QStringLiteral("page.txt"),
         [](const QString &, const QString &c) {
             // The length 28 is given because the literal holds NUL bytes, at which a plain char
             // pointer would stop. That is 2 bytes of mark plus 13 characters at 2 bytes each.
             poser_fichier(c, QByteArray("\xFE\xFF\0L\0e\0 \0c\0h\0a\0t\0 \0r\0\xEA\0v\0e\0.", 28));
         },
         importer_texte,
         {QString::fromUtf8("Le chat rêve.")}},
    };
}

} // namespace

TEST(FichiersEtrangers, LusOuRefusesAvecLeurCause)
{
    // Each case gets its own temporary folder; SCOPED_TRACE puts the case's name on every failure.
    for (const Cas &c : cas_fichiers()) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir temporaire;
        std::optional<DisquePlein> disque;
        // A case whose small disk cannot be made is skipped with a printed line rather than
        // failing.
        if (c.lieu == Lieu::disque_plein) {
            disque.emplace(512);
            if (!disque->pret()) {
                std::cout << "sauté (aucun système de fichiers à remplir) : " << c.nom << '\n';
                continue;
            }
        }
        // A full-disk case works on the small file system, not in the temporary folder.
        const QString dossier = disque ? disque->path() : temporaire.path();
        const QString chemin = QDir(dossier).filePath(c.fichier);
        // The file is made, then its bytes recorded, before any protection or filling.
        c.fabriquer(dossier, chemin);
        const QByteArray avant = contenu_fichier(chemin);
        // The folder's other files, which a refusal leaves as they are.
        QHash<QString, QByteArray> autres;
        // Neighbours whose names start with the case's file name and "-" are left out, which
        // covers its journal. Without QDir::System, FIFOs and links that lead nowhere are not
        // listed, so none is read here.
        for (const QFileInfo &f : QDir(dossier).entryInfoList(QDir::Files | QDir::Hidden))
            if (f.fileName() != c.fichier && !f.fileName().startsWith(c.fichier + u'-'))
                autres.insert(f.fileName(), contenu_fichier(f.filePath()));

        std::optional<dossier_protege> protege;
        if (c.lieu == Lieu::lecture_seule) {
            // The folder is locked after the recording, so recording needs no write access.
            // Without a real lock, the case is skipped.
            protege.emplace(dossier);
            if (!protege->actif()) {
                std::cout << "sauté (dossier inscriptible) : " << c.nom << '\n';
                continue;
            }
        }
        // Filled last, so making the file had room.
        if (disque)
            disque->remplir();
        sqlite3 *autre = nullptr;
        if (c.lieu == Lieu::tenu) {
            // BEGIN IMMEDIATE takes the write lock, and that lock is held for the whole of the
            // program's run.
            sqlite3_open_v2(QFile::encodeName(chemin).constData(), &autre, SQLITE_OPEN_READWRITE, nullptr);
            ASSERT_EQ(sqlite3_exec(autre, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }

        int attentes = 0;
        const Issue issue = c.essayer(dossier, chemin, &attentes);
        // The rollback lets go of the lock before the outcome is checked.
        if (autre) {
            sqlite3_exec(autre, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(autre);
        }
        // Lifted before the checks, and before the temporary folder is removed.
        protege.reset();

        EXPECT_EQ(issue.lu, c.lu);
        // With no cause expected, any message fails the case.
        if (c.cause.isEmpty()) {
            EXPECT_EQ(issue.message, QString());
        } else {
            EXPECT_TRUE(issue.message.contains(c.cause)) << issue.message.toStdString();
            // The message must also name the file, by its own name in « ».
            EXPECT_TRUE(issue.message.contains(QStringLiteral("« %1 »").arg(QFileInfo(c.fichier).fileName())))
                << issue.message.toStdString();
            // A refusal must leave every recorded neighbour with the same bytes.
            for (auto f = autres.cbegin(); f != autres.cend(); ++f)
                EXPECT_EQ(contenu_fichier(QDir(dossier).filePath(f.key())), f.value()) << f.key().toStdString();
        }
        // Reading never waits for a writer, and never writes.
        EXPECT_EQ(attentes, 0);
        // A case marked as not writing must leave its file's bytes exactly as they were after it
        // was made.
        if (!c.ecrit) {
            EXPECT_EQ(contenu_fichier(chemin), avant);
        }
    }
}

// A book made by another tool, its key given again after a deletion, at its
// first write: made never to give a key twice, whatever its text says and
// whatever it holds besides, and keeping what its own fields must be.
TEST(FichiersEtrangers, MiseANiveauAuxBords)
{
    // Left open, so each case adds its own fields and then the closing parenthesis.
    const QByteArray textes = "CREATE TABLE textes (ordre INTEGER PRIMARY KEY, texte TEXT, \"fichier image\" TEXT, "
                              "\"fichier wav\" TEXT";
    // Keys 1, 2 and 3, given by the engine.
    const QByteArray pages = "INSERT INTO textes (texte) VALUES ('a'), ('b'), ('c');";
    struct CasMiseANiveau
    {
        const char *nom;
        QByteArray sql;
        const char *requete;  // what the file must hold after
        QStringList attendu;
    };
    // The engine has a row for `textes` in sqlite_sequence only once the table has AUTOINCREMENT.
    // So {"textes"} shows the table was upgraded even though the word already appeared in its
    // text.
    const QList<CasMiseANiveau> cas{
        {"« AUTOINCREMENT » dans un nom de champ, une valeur par défaut et un commentaire",
         textes + ", \"AUTOINCREMENT\" TEXT DEFAULT 'AUTOINCREMENT' -- AUTOINCREMENT\n);" + pages,
         "SELECT name FROM sqlite_sequence", {"textes"}},
        {"une table « textes_avant_mise_a_niveau » laissée",
         textes + "); CREATE TABLE textes_avant_mise_a_niveau (x TEXT); INSERT INTO textes_avant_mise_a_niveau "
                  "VALUES ('gardée');" + pages,
         "SELECT x FROM textes_avant_mise_a_niveau", {"gardée"}},
        {"des champs en plus NOT NULL, UNIQUE, à valeur par défaut et indexés",
         textes + ", note TEXT NOT NULL DEFAULT 'rien', code TEXT UNIQUE COLLATE NOCASE, rang INTEGER);"
                  "CREATE INDEX par_rang ON textes(rang DESC);" + pages,
         "SELECT name || '|' || \"notnull\" || '|' || ifnull(dflt_value, '') FROM pragma_table_info('textes') WHERE "
         "name IN ('note', 'code') UNION ALL SELECT l.origin || '|' || l.\"unique\" || '|' || i.name || '|' || i.coll "
         "|| '|' || i.desc FROM pragma_index_list('textes') l, pragma_index_xinfo(l.name) i WHERE i.key ORDER BY 1",
         {"code|0|", "c|0|rang|BINARY|1", "note|1|'rien'", "u|1|code|NOCASE|0"}},
    };
    // Each file is made by plain SQL with no counter. Without an upgrade, the page added after
    // deleting key 3 would get key 3 again.
    for (const CasMiseANiveau &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(livre);
        sql(chemin, c.sql);
        // The last page deleted, then one added: its key is not the deleted page's.
        const Issue suppression = supprimer_page(chemin, 3);
        EXPECT_EQ(suppression.message, QString());
        const Issue ajout = ajouter_page(chemin);
        EXPECT_EQ(ajout.message, QString());
        EXPECT_EQ(ajout.lu, QStringList({"a", "b", "fin"}));
        // Key 4, not 3, for the new page.
        EXPECT_EQ(cles_du_livre(chemin), QList<qint64>({1, 2, 4}));
        // For the extra fields, index origin "c" is CREATE INDEX and "u" a UNIQUE constraint.
        // Expected: the NOT NULL, the default 'rien', the NOCASE collation and the descending
        // order all survive the upgrade. ORDER BY 1 sorts these rows as text.
        EXPECT_EQ(lignes(chemin, c.requete), c.attendu);
    }
}
