/*
 * Gives record-by-record access to one SQLite table. The class keeps the table's rowids sorted in
 * cles_ and a position into them. The current record is read lazily into ligne_, and writes wait
 * in en_attente_ until a move, refresh, close or explicit save writes them. Statements are
 * prepared once per SQL text in requetes_ and lent out through Passage, which resets each one
 * after use. Every failure goes through echec/echec_sql, which set erreur_ and the occupe_,
 * trop_grande_, disparu_ and conflit_ flags. Writes take the write lock, then find the record
 * again through the move log (suivre_cle from marque_) before changing it. version_, the
 * data_version read together with the keys, tells whether another connection has written since.
 * ouvrir() must succeed before anything else works.
 */
#include "jeu_enregistrements.h"

#include "cles_ordre.h"
#include "connexion_sqlite.h"
#include "critere_sql.h"
#include "description_tables.h"
#include "index_plie.h"
#include "resoudre_nom.h"
#include "schemas.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <sqlite3.h>

#include <algorithm>

namespace {

QString tr_jeu(const char *texte)
{
    // All messages here are translated in the "Base" context.
    return QCoreApplication::translate("Base", texte);
}

QString entre_guillemets(const QString &nom)
{
    QString n = nom;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

} // namespace

// Pending edits are saved on destruction, but any error is lost with the object.
JeuEnregistrements::~JeuEnregistrements()
{
    fermer();
}

QString JeuEnregistrements::message_cles_epuisees() const
{
    return tr_jeu("Le fichier « %1 » n'a plus de numéro libre pour placer un nouvel enregistrement à cet endroit : "
                  "rien n'y a été ajouté.")
        .arg(QFileInfo(chemin_).fileName());
}

bool JeuEnregistrements::echec(const QString &message) const
{
    // Flags are cleared first, so a new failure never carries an earlier busy or conflict flag. It
    // always returns false, so callers can write `return echec(...)`.
    erreur_ = message;
    occupe_ = trop_grande_ = disparu_ = false;
    conflit_ = Conflit::aucun;
    return false;
}

bool JeuEnregistrements::echec_sql(int code) const
{
    // No key left for the new record; or a record added last past the largest
    // key: the disk is not the cause.
    if (code == cles_epuisees || ((code & 0xFF) == SQLITE_FULL && base_ && derniere_cle_atteinte(base_, table_)))
        return echec(message_cles_epuisees());
    // The file deleted or moved by another program while open: the engine
    // refuses to write into what is no longer the file (as if read-only, or
    // a failed look at it).
    const int primaire = code & 0xFF;
    // Busy, locked and too-big failures are reported as they are, without checking the file's
    // place. When the check cannot answer, value_or(false) treats the failure as an ordinary one.
    if (base_ && primaire != SQLITE_BUSY && primaire != SQLITE_LOCKED && primaire != SQLITE_TOOBIG
        && fichier_deplace(base_).value_or(false)) {
        echec(tr_jeu("Un autre programme a supprimé ou déplacé le fichier « %1 » : il ne peut plus être lu ni écrit.")
                  .arg(QFileInfo(chemin_).fileName()));
        disparu_ = true;
        return false;
    }
    echec(message_erreur_base(base_, code, chemin_));
    // The mask keeps the primary code of an extended one: SQLITE_BUSY_SNAPSHOT (517) & 0xFF gives
    // 5, SQLITE_BUSY.
    occupe_ = (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED;
    trop_grande_ = (code & 0xFF) == SQLITE_TOOBIG;
    return false;
}

// Taken by value: the message is often erreur_ itself.
bool JeuEnregistrements::echec_ouverture(QString message)
{
    // The connection and all state are dropped before the message is recorded, so a failed opening
    // leaves the set closed.
    liberer();
    return echec(message);
}

bool JeuEnregistrements::enregistrer_avant_operation()
{
    // Every move starts here, so moving away from a record saves its pending edits first.
    erreur_.clear();
    if (!base_)
        return echec(tr_jeu("Aucune base n'est ouverte."));
    return enregistrer_en_attente();
}

void JeuEnregistrements::aller_a(int position)
{
    // The position may be -1 (before the first record) or size() (after the last). A new place is
    // never taken as deleted or as already read.
    position_ = position;
    supprime_ = false;
    ligne_lue_ = false;
}

Passage JeuEnregistrements::requete(const QString &sql, int *code_echec) const
{
    // The cache is keyed by SQL text, so each distinct text is prepared once and kept until
    // liberer(). An UPDATE over another set of fields is a new text.
    auto it = requetes_.find(sql);
    if (it == requetes_.end()) {
        Instruction r(base_, sql.toUtf8(), true);
        // A failed preparation is not cached, so the next call with the same text tries again.
        if (r.code() != SQLITE_OK) {
            if (code_echec)
                *code_echec = r.code();
            echec_sql(r.code());
            return Passage();
        }
        it = requetes_.emplace(sql, std::move(r)).first;
    }
    return Passage(&it->second);
}

void JeuEnregistrements::liberer()
{
    // Statements are finalized before the connection is closed, so none outlives the connection it
    // was prepared on.
    requetes_.clear();
    fermer_connexion(base_);
    base_ = nullptr;
    forme_ = {};
    champs_.clear();
    champs_plies_.clear();
    liste_colonnes_sql_.clear();
    absents_.clear();
    octets_ecrits_max_ = 0;
    cles_.clear();
    position_ = -1;
    supprime_ = sans_correspondance_ = en_ajout_ = verifie_ = a_niveau_ = false;
    marque_ = 0;
    en_attente_.clear();
    ligne_.clear();
    ligne_lue_ = false;
    correspondances_ = {};
    avance_ = {};
}

bool JeuEnregistrements::ouvrir(const QString &chemin, const QString &table, const FormeTable &forme)
{
    fermer();
    erreur_.clear();
    chemin_ = resoudre_chemin(chemin);
    table_ = table;
    forme_ = forme;

    QString message;
    int code_echec = 0;
    // pendant_attente_ is handed over, so waiting on a busy file calls it.
    base_ = ouvrir_connexion(chemin_, false, &message, &code_echec, &pendant_attente_);
    if (!base_) {
        echec_ouverture(message);
        // Set after echec_ouverture(), which clears it.
        occupe_ = code_echec == SQLITE_BUSY || code_echec == SQLITE_LOCKED;
        return false;
    }
    // No value past the bound is ever loaded, whoever reads it and whenever.
    if (forme.octets_max > 0)
        borner_valeurs(base_, forme.octets_max);
    // Writes fall back to the read bound. With octets_ecrits_max 0 and octets_max 1000000, writes
    // are capped at 1000000; with both 0 there is no cap, and lier() passes -1.
    octets_ecrits_max_ = forme.octets_ecrits_max > 0 ? forme.octets_ecrits_max : forme.octets_max;

    // The hidden key (INTEGER PRIMARY KEY, the record order) is not a field.
    int code;
    {
        // In table_info, column 1 is the name, 2 the declared type and 5 the position in the
        // primary key.
        Passage info = requete(QStringLiteral("PRAGMA table_info(%1)").arg(entre_guillemets(table)));
        if (!info)
            return echec_ouverture(erreur_);
        code = info->parcourir([&] {
            const QString type = QString::fromUtf8(info->texte(2));
            // "id INTEGER PRIMARY KEY" is skipped as the rowid, while "id INT PRIMARY KEY" stays a
            // field, because only the exact type INTEGER passes this test.
            if (info->entier(5) != 1 || type.compare(u"INTEGER", Qt::CaseInsensitive) != 0)
                champs_ << QString::fromUtf8(info->texte(1));
        });
    }
    // The statement reset before liberer() finalizes it.
    if (code != SQLITE_OK)
        return echec_ouverture(message_erreur_base(base_, code, chemin_));
    // table_info gives no row for a table that does not exist.
    if (champs_.isEmpty())
        return echec_ouverture(
            tr_jeu("La table « %1 » est absente du fichier « %2 ».").arg(table, QFileInfo(chemin_).fileName()));
    // A field of the suite's schema that a file of an older build lacks reads
    // empty until the first write adds it.
    for (const QString &champ : champs_schema(table))
        if (!champs_.contains(champ, Qt::CaseInsensitive))
            absents_ << champ;
    // Checked before the missing fields join champs_, because the check tells the file's own
    // fields from the missing ones.
    if (!verifier_forme(forme))
        return echec_ouverture(erreur_);
    champs_ << absents_;
    // Fields missing from the file are listed last and read as NULL.
    composer_colonnes();
    // Done once the fields are known; this may also bring an old fold index up to date.
    champs_plies_ = champs_indexes_plies(base_, table_, champs_);
    if (!charger_cles())
        return echec_ouverture(erreur_);
    return true;
}

bool JeuEnregistrements::verifier_forme(const FormeTable &forme)
{
    const QString fichier = QFileInfo(chemin_).fileName();
    // A view has no keys of its own to keep the records' order.
    {
        // The name is compared as the engine compares names, without regard to ASCII case; a view
        // gives no row.
        Passage r = requete(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
        if (!r || !lier(*r, {table_}))
            return false;
        bool table = false;
        if (const int code = r->ligne(table); code != SQLITE_OK)
            return echec_sql(code);
        if (!table)
            return echec(message_fichier_etranger(chemin_, tr_jeu("« %1 » n'y est pas une table.").arg(table_)));
    }
    // An older form of the suite's table holds none but the suite's fields;
    // a table with fields of its own and without one needed is another's.
    const QStringList schema = champs_schema(table_);
    // With file fields {mot, sens} and schema {mot, sens, image}, the file is an old form, so a
    // missing image is allowed. A file with {mot, notes} is refused for any required field it
    // lacks.
    const bool forme_ancienne = std::all_of(champs_.cbegin(), champs_.cend(), [&](const QString &c) {
        return schema.contains(c, Qt::CaseInsensitive);
    });
    QStringList lus;
    for (const QString &champ : forme.champs) {
        if (champs_.contains(champ, Qt::CaseInsensitive))
            lus << QStringLiteral("length(CAST(%1 AS BLOB))").arg(entre_guillemets(champ));
        else if (!forme_ancienne || !absents_.contains(champ, Qt::CaseInsensitive))
            return echec(message_fichier_etranger(
                chemin_, tr_jeu("sa table « %1 » n'a pas de champ « %2 ».").arg(table_, champ)));
    }
    // With no bound or no field to measure, there is nothing to scan.
    if (forme.octets_max <= 0 || lus.isEmpty())
        return true;
    // Every value read up to the bound: one past it stops the reading, unread.
    Passage r = requete(QStringLiteral("SELECT sum(%1) FROM %2").arg(lus.join(u'+'), entre_guillemets(table_)));
    if (!r)
        return false;
    bool somme = false;
    const int code = r->ligne(somme);
    if ((code & 0xFF) == SQLITE_TOOBIG) {
        // The byte count is written with French digit grouping in the message.
        const QString octets = QLocale(QLocale::French).toString(forme.octets_max);
        // A message supplied by the form receives the same two arguments: %1 the file name and %2
        // the byte count.
        const QString trop_long = !forme.trop_long.isEmpty()
                                      ? forme.trop_long
                                      : tr_jeu("Une valeur du fichier « %1 » est trop longue pour être lue (plus de "
                                               "%2 octets) : le fichier n'est pas ouvert.");
        return echec(trop_long.arg(fichier, octets));
    }
    // A file damaged inside is still read up to its damaged records, as before the scan.
    return code == SQLITE_OK || (code & 0xFF) == SQLITE_CORRUPT || echec_sql(code);
}

bool JeuEnregistrements::charger_cles()
{
    // Unordered, the engine reads the keys from the smallest index that holds
    // them rather than from the records (a dictionary's pictures make those
    // many times larger); they are put in order here.
    Passage r = requete(QStringLiteral("SELECT rowid FROM %1").arg(entre_guillemets(table_)));
    if (!r)
        return false;
    // The keys, the last move written down and the file's version, from one
    // read of the file: they agree.
    const bool seul = !transaction_ouverte(base_);
    // A deferred BEGIN takes the read lock at the first read and holds it until COMMIT. Inside an
    // open transaction, that transaction's lock serves and nothing is begun here.
    int code = seul ? executer_instruction(base_, "BEGIN") : SQLITE_OK;
    if (code != SQLITE_OK)
        return echec_sql(code);
    std::vector<qint64> cles;
    code = r->parcourir([&] { cles.push_back(r->entier(0)); });
    // Reset before COMMIT, so the statement no longer holds the read.
    r->reinitialiser();
    qint64 marque = 0;
    if (code == SQLITE_OK)
        code = marque_deplacements(base_, marque);
    // -1 after a failure; no data_version equals it.
    const qint64 version = code == SQLITE_OK ? version_donnees() : -1;
    // A read left open would hold the file against the other programs' writes.
    if (seul && executer_instruction(base_, "COMMIT") != SQLITE_OK && transaction_ouverte(base_))
        executer_instruction(base_, "ROLLBACK");
    // A failed read leaves the set as it was, still knowing that it is behind the file.
    if (code != SQLITE_OK)
        return echec_sql(code);
    // Sorted ascending, because every lookup below relies on lower_bound or binary_search over
    // cles_.
    std::sort(cles.begin(), cles.end());
    cles_ = std::move(cles);
    marque_ = marque;
    version_ = version;
    // With no key, position 0 already equals size(), so fin() is true.
    aller_a(0);
    return true;
}

bool JeuEnregistrements::rafraichir()
{
    erreur_.clear();
    if (!base_)
        return echec(tr_jeu("Aucune base n'est ouverte."));
    // Edits of an abandoned new record are not asked for.
    if (en_ajout_)
        abandonner();
    else
    if (!enregistrer_en_attente())
        return false;
    // A new reading of the keys makes an earlier "no match" meaningless.
    sans_correspondance_ = false;
    return charger_cles();
}

bool JeuEnregistrements::fermer()
{
    if (!base_)
        return true;
    // A new record being added is dropped rather than written. Otherwise only the earlier error is
    // cleared.
    if (en_ajout_)
        abandonner();
    else
    erreur_.clear();
    const bool ok = enregistrer_en_attente();
    // The save's message is what the caller reads after the set is closed.
    const QString message = erreur_;
    liberer();
    erreur_ = message;
    return ok;
}

bool JeuEnregistrements::courant_valide() const
{
    // Not valid while adding, after a deletion, before the first record or past the last.
    return base_ && !en_ajout_ && !supprime_ && position_ >= 0 && position_ < int(cles_.size());
}

bool JeuEnregistrements::debut() const
{
    if (cles_.empty())
        return true;
    // After a deletion the position points at the record that followed, so the set is at neither
    // end.
    return !supprime_ && position_ < 0;
}

bool JeuEnregistrements::fin() const
{
    if (cles_.empty())
        return true;
    return !supprime_ && position_ >= int(cles_.size());
}

int JeuEnregistrements::colonne(const QString &champ) const
{
    // A linear search without regard to case; the first match wins.
    for (int i = 0; i < champs_.size(); ++i)
        if (champs_.at(i).compare(champ, Qt::CaseInsensitive) == 0)
            return i;
    echec(tr_jeu("Le champ « %1 » n'existe pas dans la table « %2 ».").arg(champ, table_));
    return -1;
}

QVariantList JeuEnregistrements::valeurs_en_attente() const
{
    QVariantList valeurs;
    // Iterated in the same order as the column loops that build the SQL, so each ? meets its own
    // value.
    for (const auto &[c, v] : en_attente_)
        valeurs << v;
    return valeurs;
}

bool JeuEnregistrements::lier(Instruction &r, const QVariantList &valeurs, int premier) const
{
    // A refused value sets trop_grande_ through echec_sql(), and nothing is run.
    const int code = r.lier_tout(valeurs, premier, octets_ecrits_max_ > 0 ? octets_ecrits_max_ : -1).code();
    return code == SQLITE_OK || echec_sql(code);
}

bool JeuEnregistrements::enregistrer_en_attente()
{
    // The upgrade and the integrity check happen only when something will actually be written.
    if ((en_ajout_ || !en_attente_.empty()) && !avant_ecriture())
        return false;
    if (en_ajout_) {
        QStringList colonnes, marques;
        for (const auto &[c, v] : en_attente_) {
            colonnes << entre_guillemets(champs_.at(c));
            marques << QStringLiteral("?");
        }
        // A new record with no field set is still added, with its defaults.
        const QString sql = colonnes.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(entre_guillemets(table_))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(entre_guillemets(table_), colonnes.join(u','), marques.join(u','));
        Passage r = requete(sql);
        if (!r)
            return false;
        if (!lier(*r, valeurs_en_attente()))
            return false;
        if (const int code = r->executer(); code != SQLITE_OK)
            return echec_sql(code);
        // The new key is above every key of the table, ours included: it comes last.
        retenir_cle_ajoutee();
        en_ajout_ = false;
        en_attente_.clear();
        ligne_lue_ = false;
        return true;
    }
    if (en_attente_.empty())
        return true;
    // Edits held for a record that is no longer current are dropped without a write.
    if (!courant_valide()) {
        en_attente_.clear();
        return true;
    }
    // Saving compares with what was read, so another program's change is refused rather than
    // overwritten.
    return modifier_courant(true);
}

bool JeuEnregistrements::retrouver(qint64 &cle, bool &trouve) const
{
    trouve = false;
    // suivre_cle updates `cle` along the moves recorded since marque_.
    const int code = suivre_cle(base_, table_, marque_, cle);
    if (code != SQLITE_OK)
        return echec_sql(code);
    Passage r = requete(QStringLiteral("SELECT 1 FROM %1 WHERE rowid=?").arg(entre_guillemets(table_)));
    if (!r)
        return false;
    if (!lier(*r, {cle}))
        return false;
    // `trouve` stays false when the followed key now holds no record.
    const int lu = r->ligne(trouve);
    return lu == SQLITE_OK || echec_sql(lu);
}

bool JeuEnregistrements::retrouver_ou_refuser(qint64 &cle, const char *rien_fait)
{
    bool trouve = false;
    if (!retrouver(cle, trouve))
        return false;
    if (trouve)
        return true;
    // `rien_fait` goes through tr_jeu(), so each literal passed must be a translatable message.
    echec(tr_jeu("Un autre programme a changé le fichier « %1 » : %2")
              .arg(QFileInfo(chemin_).fileName(), tr_jeu(rien_fait)));
    // Set after echec(), which clears it.
    conflit_ = Conflit::introuvable;
    return false;
}

bool JeuEnregistrements::recharger_sur(qint64 cle)
{
    // Any cached matches refer to keys that are about to change.
    correspondances_.valide = false;
    // The same record: what was read of it stays what a save compares with.
    const bool lue = ligne_lue_;
    if (!charger_cles())
        return false;
    // If the key is gone, the set lands on the next one: with keys {10, 30} after 20 went away,
    // cle 20 gives position 1.
    const auto it = std::lower_bound(cles_.begin(), cles_.end(), cle);
    aller_a(int(it - cles_.begin()));
    // aller_a() cleared the flag; it is restored only when the same key was found.
    ligne_lue_ = lue && it != cles_.end() && *it == cle;
    return true;
}

qint64 JeuEnregistrements::version_donnees() const
{
    Passage r = requete(QStringLiteral("PRAGMA data_version"));
    if (!r)
        return -1;
    bool lue = false;
    // A failed read gives -1, which change_ailleurs() takes as a change. data_version moves only
    // for other connections' commits, so this set's own writes leave version_ valid.
    return r->ligne(lue) == SQLITE_OK && lue ? r->entier(0) : -1;
}

bool JeuEnregistrements::change_ailleurs() const
{
    return base_ && version_donnees() != version_;
}

bool JeuEnregistrements::relire_si_change()
{
    if (!base_ || en_ajout_ || !change_ailleurs())
        return true;
    erreur_.clear();
    if (courant_valide()) {
        // Followed where an insertion moved it; a deleted one gives way to the one after it.
        qint64 cle = cles_[size_t(position_)];
        bool trouve = false;
        return retrouver(cle, trouve) && recharger_sur(cle);
    }
    const int position = position_;
    if (!charger_cles())
        return false;
    // With 5 keys left, a saved position 7 becomes 5 (past the last), and -1 stays before the
    // first.
    aller_a(std::clamp(position, -1, int(cles_.size())));
    return true;
}

bool JeuEnregistrements::modifier_courant(bool comparer)
{
    // The record is found and compared under the write lock, so that nobody
    // changes it between the check and the write.
    const bool seul = !transaction_ouverte(base_);
    if (seul) {
        // IMMEDIATE takes the write lock at once, rather than upgrading a read lock later, which
        // could fail with a busy error.
        const int code = executer_instruction(base_, "BEGIN IMMEDIATE");
        if (code != SQLITE_OK)
            return echec_sql(code);
    }
    // Rolls back only a transaction opened here, then passes the result through.
    const auto abandon = [&](bool resultat) {
        if (seul)
            executer_instruction(base_, "ROLLBACK");
        return resultat;
    };
    // conflit_ is set after echec(), which clears it.
    const auto refus = [&](Conflit conflit, const char *message) {
        abandon(echec(tr_jeu(message).arg(QFileInfo(chemin_).fileName())));
        conflit_ = conflit;
        return false;
    };
    const qint64 lue = cles_[size_t(position_)];
    qint64 cle = lue;
    if (!retrouver_ou_refuser(cle, "cet enregistrement n'y a pas été retrouvé. Rien n'y a été écrit."))
        return abandon(false);
    // Without a read of the row, or when overwriting, there is nothing to compare with.
    if (ligne_lue_ && comparer) {
        Passage r = requete(QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?")
                                      .arg(liste_colonnes_sql_, entre_guillemets(table_)));
        if (!r)
            return abandon(false);
        if (!lier(*r, {cle}))
            return abandon(false);
        bool trouvee = false;
        if (const int code = r->ligne(trouvee); code != SQLITE_OK)
            return abandon(echec_sql(code));
        // Only the fields written: a count that another program adds to
        // another field of the record meanwhile is no conflict. (Found just
        // before under the same lock, the record is there.)
        const bool changee = !trouvee || std::any_of(en_attente_.cbegin(), en_attente_.cend(), [&](const auto &e) {
                                 // Both sides come from lire_colonne(), so a stored 5 reads as the
                                 // same qlonglong on each side.
                                 return r->valeur(e.first) != ligne_[size_t(e.first)];
                             });
        if (changee)
            return refus(Conflit::change, "Un autre programme a changé cet enregistrement de « %1 » depuis "
                                          "qu'il a été lu : rien n'y a été écrit.");
    }
    QStringList affectations;
    for (const auto &[c, v] : en_attente_)
        affectations << entre_guillemets(champs_.at(c)) + QStringLiteral("=?");
    // The assignments follow en_attente_'s order, which is also the order of valeurs_en_attente();
    // the key is bound last.
    Passage r = requete(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?")
                                  .arg(entre_guillemets(table_), affectations.join(u',')));
    if (!r)
        return abandon(false);
    // A value refused (past the bound) stores nothing rather than NULL.
    if (!lier(*r, valeurs_en_attente() << cle))
        return abandon(false);
    // The statement is reset by executer(), so the UPDATE does not hold anything until COMMIT.
    int code = r->executer();
    if (code != SQLITE_OK)
        return abandon(echec_sql(code));
    // What the record holds now, as stored, is what a later save compares with.
    ligne_lue_ = false;
    // Read again inside the lock, so ligne_ is exactly what is committed.
    if (!lire_ligne_de(cle))
        return abandon(false);
    if (seul && (code = executer_instruction(base_, "COMMIT")) != SQLITE_OK) {
        // A failed COMMIT leaves the reread row unreliable.
        ligne_lue_ = false;
        return abandon(echec_sql(code));
    }
    en_attente_.clear();
    // The key did not move, so cles_ stays right as it is.
    if (cle == lue)
        return true;
    // Moved by another program: the set reads the book again, on the same record.
    const std::vector<QVariant> ecrite = ligne_;
    if (!recharger_sur(cle))
        return false;
    // The row read under the lock is kept as read, even if the reload cleared the flag.
    ligne_ = ecrite;
    ligne_lue_ = true;
    return true;
}

bool JeuEnregistrements::verifier()
{
    erreur_.clear();
    if (!base_)
        return echec(tr_jeu("Aucune base n'est ouverte."));
    QString message;
    if (!verifier_integrite(base_, chemin_, &message))
        return echec(message);
    // The check runs once per opening; liberer() resets the flag.
    verifie_ = true;
    return true;
}

bool JeuEnregistrements::ecraser()
{
    erreur_.clear();
    if (!base_)
        return echec(tr_jeu("Aucune base n'est ouverte."));
    // With nothing to force, this is an ordinary save.
    if (en_ajout_ || en_attente_.empty() || !courant_valide())
        return enregistrer_en_attente();
    // modifier_courant(false) writes without comparing to the row that was read.
    return avant_ecriture() && modifier_courant(false);
}

bool JeuEnregistrements::lire_courant()
{
    return lecture_courante(true) == Lecture::lue;
}

JeuEnregistrements::Lecture JeuEnregistrements::lire_courant_si_inchange()
{
    return lecture_courante(false);
}

JeuEnregistrements::Lecture JeuEnregistrements::lecture_courante(bool suivre)
{
    erreur_.clear();
    if (!courant_valide()) {
        echec(tr_jeu("Aucun enregistrement courant."));
        return Lecture::echec;
    }
    const bool seul = !transaction_ouverte(base_);
    // Records read ahead serve only a non-following read outside a transaction.
    if (!suivre && seul && lire_d_avance())
        return Lecture::lue;
    // One read of the file: the record found is the record read.
    if (seul) {
        const int code = executer(QStringLiteral("BEGIN"));
        if (code != SQLITE_OK) {
            echec_sql(code);
            return Lecture::echec;
        }
    }
    const qint64 lue = cles_[size_t(position_)];
    qint64 cle = lue;
    Lecture resultat = Lecture::lue;
    // Nobody else wrote the file since the keys were read: the key still
    // holds the record, nothing to follow.
    if (version_donnees() != version_) {
        // Without following, the record is not read; the caller learns only that the file changed.
        if (!suivre)
            resultat = Lecture::changee;
        else if (!retrouver_ou_refuser(cle, "cet enregistrement n'y a pas été retrouvé.")
                 || (cle != lue && !recharger_sur(cle)))
            resultat = Lecture::echec;
    }
    if (resultat == Lecture::lue) {
        ligne_lue_ = false;
        if (!lire_ligne_de(cle))
            resultat = Lecture::echec;
        else if (!suivre && seul)
            lire_en_avance(cle);
    }
    // The commit ends the read, and a rollback follows only if it left the transaction open.
    if (seul && executer(QStringLiteral("COMMIT")) != SQLITE_OK && transaction_ouverte(base_))
        executer(QStringLiteral("ROLLBACK"));
    return resultat;
}

int JeuEnregistrements::executer(const QString &sql) const
{
    int code = SQLITE_OK;
    Passage r = requete(sql, &code);
    // If preparation failed, the preparation's code is returned instead.
    return r ? r->executer() : code;
}

bool JeuEnregistrements::avant_ecriture()
{
    // The integrity check runs at most once per opening, and only when the form asks for it.
    if (!verifie_ && forme_.verifier_avant_ecriture && !verifier())
        return false;
    // Not at opening: a program that only reads opens the file as it is, in
    // a read-only folder, on a full disk or while another program writes it.
    if (!a_niveau_) {
        const int code = mettre_a_niveau_base(base_);
        if (code != SQLITE_OK)
            return echec_sql(code);
        a_niveau_ = true;
        // The fields the file lacked are in it now.
        absents_.clear();
        // The added fields are now read from the file instead of as NULL.
        composer_colonnes();
    }
    return true;
}

void JeuEnregistrements::composer_colonnes()
{
    QStringList colonnes;
    for (int c = 0; c < champs_.size(); ++c)
        colonnes << colonne_lue(c);
    liste_colonnes_sql_ = colonnes.join(u',');
}

QString JeuEnregistrements::colonne_lue(int c) const
{
    // Uses the exact field names, since absents_ entries were appended to champs_ unchanged.
    return absents_.contains(champs_.at(c)) ? QStringLiteral("NULL") : entre_guillemets(champs_.at(c));
}

bool JeuEnregistrements::premier()
{
    if (!enregistrer_avant_operation())
        return false;
    aller_a(0);
    // The position is set even on an empty set; false then reports no record.
    return !cles_.empty();
}

bool JeuEnregistrements::aller_au_rang(int rang)
{
    if (!enregistrer_avant_operation())
        return false;
    // Ranks count from 1: with 3 keys, rank 3 is position 2, and rank 4 returns false without a
    // message, leaving the position unchanged.
    if (rang < 1 || rang > int(cles_.size()))
        return false;
    aller_a(rang - 1);
    return true;
}

bool JeuEnregistrements::dernier()
{
    if (!enregistrer_avant_operation())
        return false;
    // An empty set gives -1, before the first.
    aller_a(int(cles_.size()) - 1);
    return !cles_.empty();
}

bool JeuEnregistrements::suivant()
{
    if (!enregistrer_avant_operation())
        return false;
    // After a deletion the position already points at the next record.
    if (supprime_) {
        supprime_ = false;
    } else {
        if (position_ >= int(cles_.size()))
            return echec(tr_jeu("Il n'y a pas d'enregistrement après le dernier."));
        ++position_;
    }
    ligne_lue_ = false;
    // Stepping past the last record returns false, without an error.
    return position_ < int(cles_.size());
}

bool JeuEnregistrements::precedent()
{
    if (!enregistrer_avant_operation())
        return false;
    if (!supprime_ && position_ < 0)
        return echec(tr_jeu("Il n'y a pas d'enregistrement avant le premier."));
    // min() clamps a position left by deleting the last record: 5 keys with the last deleted leave
    // 4 keys at position 4, and this gives 3.
    aller_a(std::min(position_, int(cles_.size())) - 1);
    return position_ >= 0;
}

bool JeuEnregistrements::trouver_premier(const Critere &critere)
{
    sans_correspondance_ = false;
    if (!enregistrer_avant_operation())
        return false;
    return trouver(critere, 0);
}

bool JeuEnregistrements::trouver_suivant(const Critere &critere)
{
    sans_correspondance_ = false;
    if (!enregistrer_avant_operation())
        return false;
    qint64 depuis;
    // After a deletion, the search starts at the record that took the deleted one's place.
    if (supprime_)
        depuis = position_;
    else if (position_ < 0)
        depuis = 0;
    else
        depuis = qint64(position_) + 1;
    return trouver(critere, depuis);
}

bool JeuEnregistrements::placer_sur(const std::vector<qint64> &candidates, qint64 borne)
{
    // Takes the first match at or after `borne` that is still one of the set's keys.
    for (auto c = std::lower_bound(candidates.begin(), candidates.end(), borne); c != candidates.end(); ++c) {
        const auto it = std::lower_bound(cles_.begin(), cles_.end(), *c);
        if (it != cles_.end() && *it == *c) {
            aller_a(int(it - cles_.begin()));
            return true;
        }
    }
    sans_correspondance_ = true;
    return false;
}

bool JeuEnregistrements::trouver(const Critere &critere, qint64 depuis)
{
    QString condition;
    QVariantList valeurs;
    // The criterion is translated first, so its errors are reported even when nothing is left to
    // search.
    if (!traduire(critere, condition, valeurs))
        return false;
    if (depuis >= qint64(cles_.size())) {
        sans_correspondance_ = true;
        return false;
    }
    const qint64 borne = cles_[size_t(depuis)];
    auto &memo = correspondances_;
    const bool meme_critere = memo.condition == condition && memo.valeurs == valeurs;
    quint32 compteur = 0;
    // The cached matches are used only when they cover this start, the last key is the same and
    // the change counter has not moved.
    if (meme_critere && memo.valide && borne >= memo.depuis && memo.jusqua == cles_.back()
        && compteur_modifications(base_, compteur) && compteur == memo.compteur)
        return placer_sur(memo.cles, borne);

    // A first search stops at its first match; the next one with the same
    // criterion takes every match up to the end at once.
    // Records added by others since the set was read lie above its last key
    // and are not part of it.
    Passage r = requete(QStringLiteral("SELECT rowid FROM %1 WHERE rowid>=? AND rowid<=? AND (%2) "
                                             "ORDER BY rowid%3")
                                  .arg(entre_guillemets(table_), condition,
                                       meme_critere ? QString() : QStringLiteral(" LIMIT 1")));
    // First search with a criterion: LIMIT 1, and the memo is stored invalid. Second with the same
    // criterion: every match to the end, and the memo becomes valid. Later searches use the memo
    // while the file is unchanged.
    if (!r)
        return false;
    // ?1 is the start key, ?2 the set's last key, and then come the criterion's values.
    if (!lier(*r, QVariantList{borne, cles_.back()} + valeurs))
        return false;
    std::vector<qint64> trouvees;
    bool compteur_lu = false;
    const int code = r->parcourir([&] {
        trouvees.push_back(r->entier(0));
        // Read while the statement holds the file: the counter of the state read.
        if (!compteur_lu)
            compteur_lu = compteur_modifications(base_, compteur);
    });
    if (code != SQLITE_OK)
        return echec_sql(code);
    // The memo is valid only when every match was read and the counter was read with them.
    memo = Correspondances{condition, valeurs, borne, cles_.back(), {}, compteur, meme_critere && compteur_lu};
    if (memo.valide)
        memo.cles = trouvees;
    return placer_sur(trouvees, borne);
}

std::optional<QVariantList> JeuEnregistrements::valeurs_correspondantes(const Critere &critere, const QString &champ,
                                                                          int maximum)
{
    if (!enregistrer_avant_operation())
        return std::nullopt;
    const int c = colonne(champ);
    if (c < 0)
        return std::nullopt;
    QString condition;
    QVariantList valeurs;
    if (!traduire(critere, condition, valeurs))
        return std::nullopt;
    QVariantList trouvees;
    // An empty set gives an empty list, not a failure.
    if (cles_.empty())
        return trouvees;
    Passage r = requete(QStringLiteral("SELECT %1 FROM %2 WHERE rowid>=? AND rowid<=? AND (%3) ORDER BY rowid LIMIT ?")
                                  .arg(colonne_lue(c), entre_guillemets(table_), condition));
    if (!r)
        return std::nullopt;
    // + binds before <<, so the parameters run: first key, last key, the criterion's values, then
    // LIMIT. -1 means no limit in SQLite.
    if (!lier(*r, QVariantList{cles_.front(), cles_.back()} + valeurs << (maximum < 0 ? -1 : maximum)))
        return std::nullopt;
    if (const int code = r->parcourir([&] { trouvees.append(r->valeur(0)); }); code != SQLITE_OK) {
        echec_sql(code);
        return std::nullopt;
    }
    return trouvees;
}

std::optional<QList<QVariantList>> JeuEnregistrements::colonnes_correspondantes(const Critere &critere,
                                                                                const QStringList &champs,
                                                                                const QStringList &textes,
                                                                                const QList<Critere> &drapeaux)
{
    if (!enregistrer_avant_operation())
        return std::nullopt;
    QStringList lus;
    // The fields are read first, then the texts; `colonnes` follows the same order.
    for (const QString &champ : champs + textes) {
        const int c = colonne(champ);
        if (c < 0)
            return std::nullopt;
        lus << colonne_lue(c);
    }
    QVariantList valeurs;
    // The flags' values are appended first, because their placeholders come before the WHERE
    // clause in the SELECT.
    for (const Critere &d : drapeaux) {
        QString condition;
        if (!traduire(d, condition, valeurs))
            return std::nullopt;
        // True as a WHERE clause takes it: a null result is false.
        lus << QStringLiteral("CASE WHEN (%1) THEN 1 ELSE 0 END").arg(condition);
    }
    QString condition;
    if (!traduire(critere, condition, valeurs))
        return std::nullopt;
    // Each read column gets one list, even when nothing is read.
    QList<QVariantList> colonnes(lus.size());
    if (cles_.empty() || lus.isEmpty())
        return colonnes;
    Passage r = requete(QStringLiteral("SELECT %1 FROM %2 WHERE (%3) AND rowid>=? AND rowid<=? ORDER BY rowid")
                            .arg(lus.join(u','), entre_guillemets(table_), condition));
    if (!r)
        return std::nullopt;
    // The criterion comes first in the WHERE clause, so its values come before the two key bounds.
    if (!lier(*r, valeurs << cles_.front() << cles_.back()))
        return std::nullopt;
    // Results are split into fields as their values, texts as UTF-8 bytes (or invalid for NULL),
    // and the rest as booleans.
    const int nb_champs = int(champs.size()), nb_textes = int(textes.size());
    const int code = r->parcourir([&] {
        int c = 0;
        for (; c < nb_champs; ++c)
            colonnes[c] << r->valeur(c);
        for (; c < nb_champs + nb_textes; ++c)
            colonnes[c] << (r->nul(c) ? QVariant() : QVariant(r->texte(c)));
        for (; c < lus.size(); ++c)
            colonnes[c] << QVariant(r->entier(c) != 0);
    });
    if (code != SQLITE_OK) {
        echec_sql(code);
        return std::nullopt;
    }
    return colonnes;
}

std::optional<JeuEnregistrements::Marque> JeuEnregistrements::marque()
{
    if (!enregistrer_avant_operation())
        return std::nullopt;
    // The counter is read while a statement holds the file: no write lands meanwhile.
    Passage r = requete(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
    if (!r)
        return std::nullopt;
    quint32 compteur = 0;
    bool tenu = false;
    // An empty sqlite_master gives no row, and therefore no mark.
    if (r->ligne(tenu) != SQLITE_OK || !tenu || !compteur_modifications(base_, compteur))
        return std::nullopt;
    // The mark holds the path, the counter, the key count, and the first and last key, or -1 for
    // both when there is no key.
    return Marque{chemin_, compteur, qsizetype(cles_.size()), cles_.empty() ? -1 : cles_.front(),
                  cles_.empty() ? -1 : cles_.back()};
}

bool JeuEnregistrements::traduire(const Critere &critere, QString &sql, QVariantList &valeurs) const
{
    QString message;
    const bool ok = traduire_critere(
        critere,
        [this](const QString &nom) -> std::optional<ColonneCritere> {
            const int c = colonne(nom);
            if (c < 0)
                return std::nullopt;
            // Tells the criterion whether the field carries the fold index.
            return ColonneCritere{colonne_lue(c), champs_plies_.contains(champs_.at(c))};
        },
        sql, valeurs, &message);
    // An empty message means the failure is already recorded, by colonne() inside the lambda.
    if (!ok && !message.isEmpty())
        echec(message);
    return ok;
}

bool JeuEnregistrements::ajouter()
{
    if (!enregistrer_avant_operation())
        return false;
    // The new record exists only in memory until it is saved.
    en_ajout_ = true;
    en_attente_.clear();
    return true;
}

bool JeuEnregistrements::mettre_a_jour()
{
    return enregistrer_avant_operation();
}

void JeuEnregistrements::annuler()
{
    erreur_.clear();
    abandonner();
}

void JeuEnregistrements::annuler_apres_echec()
{
    // Unlike annuler(), the failure's message is kept.
    abandonner();
}

void JeuEnregistrements::abandonner()
{
    en_ajout_ = false;
    en_attente_.clear();
    ligne_lue_ = false;
}

bool JeuEnregistrements::supprimer()
{
    erreur_.clear();
    if (!courant_valide())
        return echec(tr_jeu("Aucun enregistrement courant."));
    // Pending edits are dropped, not saved.
    en_attente_.clear();
    if (!avant_ecriture())
        return false;
    const qint64 lue = cles_[size_t(position_)];
    qint64 cle = lue;
    // Found again and deleted under one write lock.
    bool ok = transaction_simple([&] {
        if (!retrouver_ou_refuser(cle, "cet enregistrement n'y a pas été retrouvé. Rien n'a été supprimé."))
            return false;
        // The deleted key is noted in the same transaction as the delete.
        if (const int code = noter_cle_supprimee(base_, table_, cle); code != SQLITE_OK)
            return echec_sql(code);
        Passage r = requete(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(entre_guillemets(table_)));
        if (!r)
            return false;
        if (!lier(*r, {cle}))
            return false;
        const int code = r->executer();
        return code == SQLITE_OK || echec_sql(code);
    });
    if (!ok)
        return false;
    ligne_lue_ = false;
    // The record had moved: after a full reload on its key, the set lands on the record that
    // followed it.
    if (cle != lue && !recharger_sur(cle))
        return false;
    // The key was not moved: removing it from cles_ leaves the position on the next record.
    if (cle == lue)
        cles_.erase(cles_.begin() + position_);
    supprime_ = true;
    return true;
}

bool JeuEnregistrements::transaction_simple(const std::function<bool()> &ecritures)
{
    int code = executer_instruction(base_, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK)
        return echec_sql(code);
    if (!ecritures()) {
        // The message and the conflict are restored after the rollback.
        const QString message = erreur_;
        const Conflit conflit = conflit_;
        executer_instruction(base_, "ROLLBACK");
        erreur_ = message;
        conflit_ = conflit;
        return false;
    }
    code = executer_instruction(base_, "COMMIT");
    if (code != SQLITE_OK) {
        executer_instruction(base_, "ROLLBACK");
        return echec_sql(code);
    }
    return true;
}

bool JeuEnregistrements::lire_ligne() const
{
    if (ligne_lue_)
        return true;
    return lire_ligne_de(cles_[size_t(position_)]);
}

void JeuEnregistrements::lire_en_avance(qint64 cle)
{
    // Emptied first, so a failure leaves no stale records behind.
    avance_ = {};
    // Read under the read lock of the record just read: the records and the
    // counter agree.
    quint32 compteur = 0;
    if (!compteur_modifications(base_, compteur))
        return;
    Passage r = requete(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid>? ORDER BY rowid LIMIT ?")
                            .arg(liste_colonnes_sql_, entre_guillemets(table_)));
    // ?1 is the current key and ?2 caps the number of rows.
    if (!r || r->lier(1, cle).lier(2, qint64(avance_lignes_max)).code() != SQLITE_OK)
        return;
    qsizetype octets = 0;
    bool suivante = true;
    // The byte budget is checked before each row, so the last row may go past it.
    while (octets < avance_octets_max && r->ligne(suivante) == SQLITE_OK && suivante) {
        std::vector<QVariant> ligne(size_t(champs_.size()));
        for (int i = 0; i < champs_.size(); ++i) {
            ligne[size_t(i)] = r->valeur(i + 1);
            // A text counts 2 bytes per UTF-16 unit; any other value counts its toByteArray()
            // size.
            octets += ligne[size_t(i)].typeId() == QMetaType::QString ? ligne[size_t(i)].toString().size() * 2
                                                                         : ligne[size_t(i)].toByteArray().size();
        }
        avance_.lignes.emplace(r->entier(0), std::move(ligne));
    }
    avance_.compteur = compteur;
    avance_.version = version_;
}

bool JeuEnregistrements::lire_d_avance()
{
    // Records read before the keys were last read are no longer trusted.
    if (avance_.lignes.empty() || avance_.version != version_)
        return false;
    const auto ligne = avance_.lignes.find(cles_[size_t(position_)]);
    if (ligne == avance_.lignes.end())
        return false;
    // Nobody wrote the file since the records were read ahead, this program
    // included: they are what a read now would find. The counter is read
    // without a lock, as find-next's matches are checked: a write under way
    // changes it only when it is committed.
    // A file deleted or moved meanwhile keeps its counter: it is read, and refused.
    quint32 compteur = 0;
    // value_or(true) refuses the records whenever the file's place cannot be checked.
    if (!compteur_modifications(base_, compteur) || compteur != avance_.compteur
        || fichier_deplace(base_).value_or(true)) {
        avance_ = {};
        return false;
    }
    ligne_ = ligne->second;
    ligne_lue_ = true;
    return true;
}

bool JeuEnregistrements::lire_ligne_de(qint64 cle) const
{
    Passage r = requete(QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?")
                                  .arg(liste_colonnes_sql_, entre_guillemets(table_)));
    if (!r)
        return false;
    if (!lier(*r, {cle}))
        return false;
    bool trouvee = false;
    if (const int code = r->ligne(trouvee); code != SQLITE_OK)
        return echec_sql(code);
    // The key no longer holds a record, so nothing is read.
    if (!trouvee)
        return echec(tr_jeu("Un autre programme a changé le fichier « %1 » : cet enregistrement n'est plus à sa "
                            "place. Relisez le fichier.")
                         .arg(QFileInfo(chemin_).fileName()));
    ligne_.resize(size_t(champs_.size()));
    for (int i = 0; i < champs_.size(); ++i)
        ligne_[size_t(i)] = r->valeur(i);
    ligne_lue_ = true;
    return true;
}

QVariant JeuEnregistrements::valeur(const QString &champ) const
{
    erreur_.clear();
    const int c = colonne(champ);
    if (c < 0)
        return {};
    // A pending value wins over the stored one.
    const auto attente = en_attente_.find(c);
    if (attente != en_attente_.end())
        return attente->second;
    // On a new record, a field not yet set reads invalid.
    if (en_ajout_)
        return {};
    if (!courant_valide()) {
        echec(tr_jeu("Aucun enregistrement courant."));
        return {};
    }
    if (!lire_ligne())
        return {};
    return ligne_[size_t(c)];
}

bool JeuEnregistrements::ecrire(const QString &champ, const QVariant &valeur)
{
    erreur_.clear();
    const int c = colonne(champ);
    if (c < 0)
        return false;
    if (!en_ajout_ && !courant_valide())
        return echec(tr_jeu("Aucun enregistrement courant."));
    // Replaces any earlier pending value for the same field.
    en_attente_[c] = valeur;
    return true;
}

bool JeuEnregistrements::incrementer(const QList<QPair<QString, qint64>> &ajouts, const Critere &identite)
{
    erreur_.clear();
    if (!courant_valide())
        return echec(tr_jeu("Aucun enregistrement courant."));
    // Pending edits are written first, so the increment applies to the saved record.
    if (!enregistrer_en_attente() || !avant_ecriture())
        return false;
    QStringList affectations;
    for (const auto &[champ, quantite] : ajouts) {
        const int c = colonne(champ);
        if (c < 0)
            return false;
        // Each field is set to ajout_sature_sql() over itself, with one ? per field for its
        // quantity.
        affectations << entre_guillemets(champs_.at(c)) + u'=' + ajout_sature_sql(entre_guillemets(champs_.at(c)));
    }
    if (affectations.isEmpty())
        return true;
    // The record must still be the one read: a program holding an old key
    // never writes into a record that another program changed meanwhile.
    QString condition;
    QVariantList valeurs;
    if (!traduire(identite, condition, valeurs))
        return false;
    Passage r = requete(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=? AND (%3)")
                                  .arg(entre_guillemets(table_), affectations.join(u','), condition));
    if (!r)
        return false;
    // The write lock is taken before the values are read, so another program
    // adding at the same moment waits instead of being lost.
    int code = executer_instruction(base_, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK)
        return echec_sql(code);
    QVariantList liees;
    for (const auto &ajout : ajouts)
        liees << ajout.second;
    // The bound order is the quantities, then the key, then the identity criterion's values, as
    // they appear in the UPDATE.
    liees << cles_[size_t(position_)] << valeurs;
    if (!lier(*r, liees)) {
        executer_instruction(base_, "ROLLBACK");
        return false;
    }
    code = r->executer();
    ligne_lue_ = false;
    if (code != SQLITE_OK) {
        executer_instruction(base_, "ROLLBACK");
        return echec_sql(code);
    }
    // No row changed: the key is gone or the record no longer meets the identity criterion.
    if (lignes_changees(base_) == 0) {
        executer_instruction(base_, "ROLLBACK");
        return echec(tr_jeu("Cet enregistrement a été supprimé ou changé par un autre programme : "
                            "rien n'y a été écrit."));
    }
    code = executer_instruction(base_, "COMMIT");
    if (code != SQLITE_OK) {
        executer_instruction(base_, "ROLLBACK");
        return echec_sql(code);
    }
    return true;
}

void JeuEnregistrements::pendant_attente(std::function<void()> f)
{
    pendant_attente_ = std::move(f);
    // Kept in a member, so the pointer handed to the connection stays valid.
    if (base_)
        regler_attente(base_, &pendant_attente_);
}

void JeuEnregistrements::retenir_cle_ajoutee()
{
    // A position past the last stays past the last: with 3 keys at position 3, the added key moves
    // it to 4.
    const bool apres_le_dernier = position_ >= int(cles_.size());
    cles_.push_back(cle_ajoutee(base_));
    if (apres_le_dernier)
        position_ = int(cles_.size());
}

bool JeuEnregistrements::colonnes_ecrites(const QList<QPair<QString, QVariant>> &valeurs, QStringList &colonnes,
                                          QStringList &marques) const
{
    for (const auto &[champ, v] : valeurs) {
        const int c = colonne(champ);
        if (c < 0)
            return false;
        colonnes << entre_guillemets(champs_.at(c));
        marques << QStringLiteral("?");
    }
    return true;
}

bool JeuEnregistrements::ajouter_si_absent(const QList<QPair<QString, QVariant>> &valeurs, const Critere &doublon,
                                           bool *existait)
{
    if (existait)
        *existait = false;
    if (!enregistrer_avant_operation() || !avant_ecriture())
        return false;
    bool present = false;
    if (!inserer_si_absent(valeurs, doublon, present))
        return false;
    if (existait)
        *existait = present;
    // True only when the record was added.
    return !present;
}

bool JeuEnregistrements::ajouter_lot_si_absents(const QList<QList<QPair<QString, QVariant>>> &lignes,
                                                const QList<Critere> &doublons, QList<bool> *ajoutes)
{
    Q_ASSERT(lignes.size() == doublons.size());
    QList<bool> faits;
    const bool ok = transaction([&] {
        faits.clear();
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            bool present = false;
            if (!inserer_si_absent(lignes.at(i), doublons.at(i), present))
                return false;
            faits << !present;
        }
        return true;
    });
    // After a failure everything was rolled back, so no row counts as added.
    if (ajoutes)
        *ajoutes = ok ? faits : QList<bool>(lignes.size(), false);
    return ok;
}

bool JeuEnregistrements::inserer_si_absent(const QList<QPair<QString, QVariant>> &valeurs, const Critere &doublon,
                                           bool &existait)
{
    existait = false;
    QStringList colonnes, marques;
    if (!colonnes_ecrites(valeurs, colonnes, marques))
        return false;
    QString condition;
    QVariantList valeurs_condition;
    // No field gets its own message; a failed translation has already recorded one.
    if (colonnes.isEmpty() || !traduire(doublon, condition, valeurs_condition))
        return colonnes.isEmpty() ? echec(tr_jeu("Aucun champ à écrire.")) : false;
    // One statement: the check and the add happen under the same write lock.
    Passage r = requete(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %4)")
                                  .arg(entre_guillemets(table_), colonnes.join(u','), marques.join(u','), condition));
    if (!r)
        return false;
    QVariantList liees;
    for (const auto &ajout : valeurs)
        liees << ajout.second;
    // The values to insert come first, then the criterion's values, as in the SQL.
    if (!lier(*r, liees + valeurs_condition))
        return false;
    if (const int code = r->executer(); code != SQLITE_OK)
        return echec_sql(code);
    // Nothing inserted means a matching record already existed.
    if (lignes_changees(base_) == 0) {
        existait = true;
        return true;
    }
    retenir_cle_ajoutee();
    ligne_lue_ = false;
    return true;
}

bool JeuEnregistrements::aller_a_cle(qint64 cle)
{
    if (!enregistrer_avant_operation())
        return false;
    const auto it = std::lower_bound(cles_.begin(), cles_.end(), cle);
    if (it == cles_.end() || *it != cle)
        return echec(tr_jeu("Aucun enregistrement courant."));
    aller_a(int(it - cles_.begin()));
    return true;
}

bool JeuEnregistrements::transaction(const std::function<bool()> &ecritures)
{
    // What the current record holds may change.
    if (en_ajout_)
        abandonner();
    // Opened only after pending edits are saved.
    if (!enregistrer_avant_operation() || !avant_ecriture())
        return false;
    int code = executer_instruction(base_, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK)
        return echec_sql(code);
    // What the set knows of the file, given back whole when the writes are undone.
    const std::vector<qint64> cles = cles_;
    // The position and deletion flag are saved, so a rollback restores them.
    const int position = position_;
    const bool supprime = supprime_;
    const qint64 marque = marque_, version = version_;
    bool ok = ecritures();
    if (ok) {
        code = executer_instruction(base_, "COMMIT");
        // A failed COMMIT is treated as a failure of the writes.
        ok = code == SQLITE_OK || echec_sql(code);
    }
    if (!ok) {
        const QString message = erreur_;
        executer_instruction(base_, "ROLLBACK");
        cles_ = cles;
        position_ = position;
        supprime_ = supprime;
        marque_ = marque;
        version_ = version;
        // Matches may have been found inside the undone writes.
        correspondances_.valide = false;
        en_ajout_ = false;
        en_attente_.clear();
        erreur_ = message;
    }
    // The current record may have changed, either way.
    ligne_lue_ = false;
    return ok;
}

bool JeuEnregistrements::ajouter_lot(const QList<QVariantMap> &lignes)
{
    return transaction([&] {
        for (const QVariantMap &ligne : lignes) {
            // Each row goes through add mode, so enregistrer_en_attente() inserts it and appends
            // its key.
            en_ajout_ = true;
            en_attente_.clear();
            for (auto it = ligne.begin(); it != ligne.end(); ++it) {
                const int c = colonne(it.key());
                if (c < 0)
                    return false;
                en_attente_[c] = it.value();
            }
            if (!enregistrer_en_attente())
                return false;
        }
        return true;
    });
}

bool JeuEnregistrements::ecrire_partout(const QString &champ, const QVariant &valeur)
{
    return transaction([&] {
        const int c = colonne(champ);
        if (c < 0)
            return false;
        // No WHERE clause: every record of the table gets the value.
        Passage r = requete(
            QStringLiteral("UPDATE %1 SET %2=?").arg(entre_guillemets(table_), entre_guillemets(champs_.at(c))));
        if (!r)
            return false;
        if (!lier(*r, {valeur}))
            return false;
        const int code = r->executer();
        return code == SQLITE_OK || echec_sql(code);
    });
}

bool JeuEnregistrements::insertion(const QList<QPair<QString, QVariant>> &valeurs,
                                   const std::function<bool()> &ecritures)
{
    // Run before the transaction, so that the upgrade happens outside it.
    if (base_ && !avant_ecriture())
        return false;
    return transaction([&] {
        QStringList colonnes, marques;
        // The column lists are built only to reject an unknown field before anything is written.
        return colonnes_ecrites(valeurs, colonnes, marques) && ecritures();
    });
}

bool JeuEnregistrements::inserer_apres(qint64 cle, const QList<QPair<QString, QVariant>> &valeurs)
{
    return insertion(valeurs, [&] {
        // The page the set holds may have been moved by another program.
        if (!retrouver_ou_refuser(
                cle, "l'enregistrement après lequel insérer n'y a pas été retrouvé. Rien n'a été inséré."))
            return false;
        // Nobody else wrote since the keys were read: the set follows its own
        // moves instead of reading every key again.
        const bool a_jour = !change_ailleurs() && std::binary_search(cles_.begin(), cles_.end(), cle);
        CleInseree faite;
        const int code = inserer_cle_apres(base_, table_, cle, faite);
        if (code != SQLITE_OK)
            return echec_sql(code);
        if (!ecrire_valeurs(faite.nouvelle, valeurs, false))
            return false;
        // Another program wrote meanwhile, so every key is read again.
        if (!a_jour)
            return recharger_sur(faite.nouvelle);
        correspondances_.valide = false;
        // The mark moves here, so later follows start after this move.
        if (const int lu = marque_deplacements(base_, marque_); lu != SQLITE_OK)
            return echec_sql(lu);
        const size_t place = size_t(std::lower_bound(cles_.begin(), cles_.end(), cle) - cles_.begin()) + 1;
        // With place 2 and premiere 9, the first two keys become 9 and 10. Otherwise, with
        // premiere 14, the keys from place onward become 14, 15, and so on.
        if (faite.avant_deplaces)
            for (size_t i = 0; i < place; ++i)
                cles_[i] = faite.premiere + qint64(i);
        else
            for (size_t i = place; i < cles_.size(); ++i)
                cles_[i] = faite.premiere + qint64(i - place);
        cles_.insert(cles_.begin() + qint64(place), faite.nouvelle);
        aller_a(int(place));
        return true;
    });
}

bool JeuEnregistrements::compter(const QString &champ, const QString &champ_compte, const QStringList &valeurs)
{
    return transaction([&] {
        const int c = colonne(champ), n = colonne(champ_compte);
        if (c < 0 || n < 0)
            return false;
        const QString table = entre_guillemets(table_);
        const QString compte = entre_guillemets(champs_.at(n));
        // Prepared once and reused for each value that needs a new record.
        Passage ajout = requete(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (?,1)")
                                          .arg(table, entre_guillemets(champs_.at(c)), compte));
        if (!ajout)
            return false;
        for (const QString &valeur : valeurs) {
            QString condition;
            QVariantList parametres;
            if (!traduire(Critere::egal(champ, valeur), condition, parametres))
                return false;
            // Adds 1 to the lowest-key record matching the value; ?1 is the 1, followed by the
            // criterion's values.
            Passage r = requete(
                QStringLiteral("UPDATE %1 SET %2=%3 WHERE rowid=(SELECT rowid FROM %1 WHERE %4 ORDER BY rowid LIMIT 1)")
                    .arg(table, compte, ajout_sature_sql(compte), condition));
            if (!r)
                return false;
            if (!lier(*r, QVariantList{1} + parametres))
                return false;
            if (const int code = r->executer(); code != SQLITE_OK)
                return echec_sql(code);
            // A record was counted, so no new record is added for this value.
            if (lignes_changees(base_) > 0)
                continue;
            if (!lier(*ajout, {valeur}))
                return false;
            // Run and made ready for the next value.
            if (const int code = ajout->executer(); code != SQLITE_OK)
                return echec_sql(code);
            retenir_cle_ajoutee();
        }
        // Counts and new records may change what a criterion matches.
        correspondances_.valide = false;
        return true;
    });
}

bool JeuEnregistrements::ecrire_valeurs(qint64 cle, const QList<QPair<QString, QVariant>> &valeurs, bool tous)
{
    QStringList affectations;
    QVariantList liees;
    // Field names match without regard to case. With `tous`, a field that is not given is set to
    // NULL.
    for (int c = 0; c < champs_.size(); ++c) {
        const auto donnee = std::find_if(valeurs.begin(), valeurs.end(), [&](const QPair<QString, QVariant> &v) {
            return v.first.compare(champs_.at(c), Qt::CaseInsensitive) == 0;
        });
        if (donnee == valeurs.end() && !tous)
            continue;
        affectations << entre_guillemets(champs_.at(c)) + QStringLiteral("=?");
        liees << (donnee == valeurs.end() ? QVariant() : donnee->second);
    }
    if (affectations.isEmpty())
        return true;
    Passage r = requete(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?")
                                  .arg(entre_guillemets(table_), affectations.join(u',')));
    if (!r)
        return false;
    if (!lier(*r, liees << cle))
        return false;
    const int code = r->executer();
    return code == SQLITE_OK || echec_sql(code);
}

bool JeuEnregistrements::inserer_a_la_place(int rang, const QList<QPair<QString, QVariant>> &valeurs)
{
    return insertion(valeurs, [&] {
        // The table as it stands, read under the write lock.
        if (!charger_cles())
            return false;
        correspondances_.valide = false;
        // A rank past the end appends: with 3 records, rank 4 adds a new last record; on an empty
        // table any rank does.
        if (size_t(std::max(rang, 1)) > cles_.size()) {
            Passage r = requete(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(entre_guillemets(table_)));
            if (!r)
                return false;
            if (const int code = r->executer(); code != SQLITE_OK)
                return echec_sql(code);
            const qint64 nouvelle = cle_ajoutee(base_);
            return ecrire_valeurs(nouvelle, valeurs, false) && recharger_sur(nouvelle);
        }
        // At place 1, a key of its own below the first: every other record
        // keeps its key, and whoever holds one still reaches the same record.
        qint64 nouvelle = 0;
        if (rang <= 1) {
            const int code = inserer_cle_en_tete(base_, table_, nouvelle);
            if (code != SQLITE_OK)
                return echec_sql(code);
        } else {
            CleInseree faite;
            // Rank 3 inserts after cles_[1], the second record.
            const int code = inserer_cle_apres(base_, table_, cles_[size_t(rang - 2)], faite);
            if (code != SQLITE_OK)
                return echec_sql(code);
            nouvelle = faite.nouvelle;
        }
        return ecrire_valeurs(nouvelle, valeurs, false) && recharger_sur(nouvelle);
    });
}
