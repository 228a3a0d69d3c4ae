#pragma once

#include "conflit_marque.h"
#include "critere.h"
#include "instruction_sqlite.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <map>
#include <optional>
#include <vector>

struct sqlite3;

// A record set over a whole table of a database file: what a form's data
// control and its bound fields give the programs.
//
// - Records come in the table's stored order (a hidden key; a new record comes
//   last). The set holds the records present when it was opened or refreshed.
// - Field values are read and written by field name. A value written into an
//   existing record is kept pending and saved by mettre_a_jour(), by a move, a
//   find, a refresh or a close, as bound fields are.
// - ajouter() starts a pending new record with empty fields; mettre_a_jour()
//   or a move saves it after the last record, and the record current before the
//   add is current again; a refresh or a close abandons it.
// - Every failure (missing file, not a database, missing table, a lock held
//   past the timeout, a malformed pattern…) returns false and leaves a French
//   message in erreur(); a successful call empties erreur().
// What a caller needs of a table besides its name: these fields, and no
// value longer than `octets_max` bytes (0: the engine's own bound). A value
// past the bound is never loaded: one found at opening refuses the file, one
// written later by another tool fails its read.
struct FormeTable
{
    QStringList champs;
    int octets_max = 0;
    // A value written holds at most this many bytes (0: octets_max), so
    // that its record, its other fields and header included, stays within
    // octets_max, which the engine holds every record written to.
    int octets_ecrits_max = 0;
    // What the refusal of a value past the bound says, in the door's words: it
    // takes the file's name and the bound. Empty: a file of the suite's.
    QString trop_long;
    // The whole file checked before its first write: one damaged inside is refused.
    bool verifier_avant_ecriture = false;
};

class JeuEnregistrements
{
public:
    JeuEnregistrements() = default;
    ~JeuEnregistrements();
    JeuEnregistrements(const JeuEnregistrements &) = delete;
    JeuEnregistrements &operator=(const JeuEnregistrements &) = delete;

    // Opens `table` of the existing file `chemin` (its name found whatever its
    // letter case), first record current. A file whose table is no table (a
    // view) or lacks the form asked for is refused as not one of the suite's.
    bool ouvrir(const QString &chemin, const QString &table, const FormeTable &forme = {});
    // Saves pending values, abandons a pending new record, reads the table
    // again; first record current.
    bool rafraichir();
    // Saves pending values, abandons a pending new record, releases the file.
    bool fermer();
    bool est_ouvert() const { return base_ != nullptr; }
    QString chemin() const { return chemin_; }
    QString table() const { return table_; }
    QStringList champs() const { return champs_; }

    // Moves; true when a record is current afterwards.
    bool premier();
    bool dernier();
    bool suivant();
    bool precedent();
    bool debut() const;  // before the first record (or no record)
    bool fin() const;    // after the last record (or no record)
    int nombre() const { return int(cles_.size()); }

    // The first (next, after the current record) record meeting the criterion
    // becomes current. When none does, sans_correspondance() is set and the
    // current record stays; erreur() tells a failure from a miss.
    bool trouver_premier(const Critere &critere);
    bool trouver_suivant(const Critere &critere);
    bool sans_correspondance() const { return sans_correspondance_; }
    // The values of one field in every record of the set meeting the criterion,
    // in record order, read in one pass; the current record does not move.
    // Nothing on a failure. What a walk with find-next reading the field gives,
    // without reading each record whole. With `maximum` at 0 or more, only the
    // first that many (a grid that shows 150 pictures reads no more).
    std::optional<QVariantList> valeurs_correspondantes(const Critere &critere, const QString &champ,
                                                        int maximum = -1);
    // The records of the set meeting `critere`, in record order, read in one
    // pass, one list a column: the values of `champs` as valeur() gives them,
    // then the texts of `textes` as the engine's text functions see them (its
    // UTF-8 bytes, an invalid QVariant for none), then whether each record
    // meets each of `drapeaux` (bool). Several questions over the whole table
    // for one read of it; the current record does not move. Nothing on a failure.
    std::optional<QList<QVariantList>> colonnes_correspondantes(const Critere &critere, const QStringList &champs,
                                                                const QStringList &textes,
                                                                const QList<Critere> &drapeaux);

    // What the set reads of its file, in a few values: two equal marks mean that
    // nothing was written to the file in between (here or by another program)
    // and that the set holds the same records, so what was read of them still
    // holds. Pending values are saved first; nothing on a failure.
    using Marque = MarqueLecture;
    std::optional<Marque> marque();

    // The hidden key of the current record, none without one: what tells a
    // record from a later one holding the same values. Any value may be a key
    // (a book's go below 1 as pages are inserted).
    std::optional<qint64> cle_courante() const
    {
        return courant_valide() ? std::optional<qint64>(cles_[size_t(position_)]) : std::nullopt;
    }

    bool ajouter();
    bool en_ajout() const { return en_ajout_; }
    // Adds a record holding `valeurs` after the last one, in one write, unless a
    // record meets `doublon` at that moment (another program may have added it
    // since this set was read): then nothing is added and `existait` is set.
    // Pending values are saved first; the current record stays current.
    bool ajouter_si_absent(const QList<QPair<QString, QVariant>> &valeurs, const Critere &doublon, bool *existait);
    // The same for each of `lignes` in order, in one transaction (all or
    // nothing), each checked against its own criterion of `doublons`, the
    // records just added included. `ajoutes` tells which were added.
    bool ajouter_lot_si_absents(const QList<QList<QPair<QString, QVariant>>> &lignes, const QList<Critere> &doublons,
                                QList<bool> *ajoutes);
    bool mettre_a_jour();
    // Saves the pending values as mettre_a_jour() does, even into a record
    // that another program changed since it was read: the user chose to keep
    // what they typed over it. Refused (conflit() introuvable) when the record
    // cannot be found again.
    bool ecraser();
    // Drops the pending values and the pending new record.
    void annuler();
    // The same after a failed save, whose cause (erreur(), conflit()) stays
    // for the caller to tell.
    void annuler_apres_echec();
    // Deletes the current record at once; move before reading again.
    bool supprimer();

    // Invalid QVariant for a null field. Text: QString, numbers: qlonglong or
    // double, pictures: QByteArray.
    QVariant valeur(const QString &champ) const;
    bool ecrire(const QString &champ, const QVariant &valeur);
    // Adds each amount to its numeric field (a null field counts as 0) of the
    // current record in one durable write: two programs adding at once lose nothing.
    // A sum stays at the 64-bit limit instead of wrapping. Nothing is written
    // unless the record still meets `identite` (what the caller read in it).
    bool incrementer(const QList<QPair<QString, qint64>> &ajouts, const Critere &identite = Critere::et({}));

    // Called about every 50 ms while a lock held by another program is waited
    // for (up to several seconds): a screen keeps itself painted.
    void pendant_attente(std::function<void()> f);

    QString erreur() const { return erreur_; }
    // The last failure was another program holding the file past the wait.
    bool occupe() const { return !erreur_.isEmpty() && occupe_; }
    // The last failure was a value past the bound (FormeTable::octets_max),
    // refused before anything was written.
    bool trop_grande() const { return !erreur_.isEmpty() && trop_grande_; }
    // The last failure was a write into a file that another program deleted
    // or moved meanwhile.
    bool disparu() const { return !erreur_.isEmpty() && disparu_; }

    // Why the last save of pending values into an existing record was
    // refused because of another program. A record that another program moved
    // (an insertion) is the same record: the values go to it. Refused when
    // another program changed, since this set read the record, a field this
    // save writes (the last save wins over nobody), or when the record cannot
    // be found again. The pending values stay
    // until annuler() (which reads the record again) or a successful save.
    using Conflit = ConflitEcriture;
    Conflit conflit() const { return erreur_.isEmpty() ? Conflit::aucun : conflit_; }

    // The engine's quick check of the whole file: a file damaged inside gets
    // the damaged-file message. A book is checked once before its first write.
    bool verifier();

    // A record is current (an existing one or a pending new one): valeur()
    // and ecrire() apply to it.
    bool a_courant() const { return en_ajout_ || courant_valide(); }

    // Back to the record of that key (cle_courante()); fails with no move
    // when the set lacks it.
    bool aller_a_cle(qint64 cle);

    // Reads the current record from the file now, followed where another
    // program's insertion moved it: what valeur() returns until the next move.
    // False when it has gone (conflit() introuvable) or cannot be read.
    bool lire_courant();
    // The same read, unless another program changed the file since the keys
    // were read: then nothing is read nor moved (changee), and the caller
    // reads the file again where it wants to be. One read of the file.
    enum class Lecture { lue, changee, echec };
    Lecture lire_courant_si_inchange();
    // The record at place `rang` (from 1) current; false, with no move, when
    // the set holds no such place.
    bool aller_au_rang(int rang);

    // Bulk writes, each in one transaction: all or nothing, the current record
    // staying current. A write undone leaves the set as it was before it:
    // its keys, its position and what it knew of the file.
    // New records after the last, one per map (field name -> value).
    bool ajouter_lot(const QList<QVariantMap> &lignes);
    // One field set to one value in every record of the table, those another
    // program added since the set was read included.
    bool ecrire_partout(const QString &champ, const QVariant &valeur);
    // A new record holding `valeurs`, placed right after the record of key
    // `cle` (the records on one side of it take new keys never given before:
    // see cles_ordre.h). Another program reads the table before or after,
    // never halfway. The set is read again, the new record current.
    bool inserer_apres(qint64 cle, const QList<QPair<QString, QVariant>> &valeurs);
    // A new record holding `valeurs` (its other fields empty) at place `rang`
    // (from 1) of the table as it stands when it is written, or after the last
    // record when the table holds fewer; at place 1, under a key below every
    // key given (see cles_ordre.h), no other record moving. The set is read
    // again, the new record current.
    bool inserer_a_la_place(int rang, const QList<QPair<QString, QVariant>> &valeurs);
    // For each value in order: adds 1 to the numeric `champ_compte` (no value
    // counts as 0) of the first record whose `champ` equals it (letter case
    // ignored), or adds a record holding the value and 1. The sums are made
    // by the database under one write lock: two programs counting at once
    // lose nothing. All or nothing; the current record stays.
    bool compter(const QString &champ, const QString &champ_compte, const QStringList &valeurs);

    // Reads the keys again when another program changed the file since they
    // were read, the current record staying current (followed where a
    // program's insertion moved it; when it was deleted, the record after it).
    bool relire_si_change();
    // Another program (another connection) changed the file since the keys were read.
    bool change_ailleurs() const;

    // Place of the current record, from 1; 0 without one.
    int rang_courant() const { return courant_valide() ? position_ + 1 : 0; }

private:
    bool transaction(const std::function<bool()> &ecritures);
    // An insertion of `valeurs`: the file checked before its first write, the
    // fields checked, then `ecritures` as one transaction.
    bool insertion(const QList<QPair<QString, QVariant>> &valeurs, const std::function<bool()> &ecritures);
    // The writes under one write lock, nothing else: all or nothing.
    bool transaction_simple(const std::function<bool()> &ecritures);
    // One statement that adds the record unless one meets `doublon`; true
    // when it ran, `existait` telling that nothing was added.
    bool inserer_si_absent(const QList<QPair<QString, QVariant>> &valeurs, const Critere &doublon, bool &existait);
    bool echec(const QString &message) const;
    bool echec_sql(int code) const;
    // No key is left where a record was to go.
    QString message_cles_epuisees() const;
    // The table is a table of the form asked for.
    bool verifier_forme(const FormeTable &forme);
    // Releases what a failed ouvrir() took, keeping its message.
    bool echec_ouverture(QString message);
    // What every move, find and add does first: clears the error, refuses
    // without an open base, saves the pending values.
    bool enregistrer_avant_operation();
    // Makes the record at `position` current (a key index, -1 or nombre()).
    void aller_a(int position);
    bool charger_cles();
    bool enregistrer_en_attente();
    // Writes the pending values into the current record, found again if
    // another program moved it, unless another program changed it since it
    // was read and `comparer` is set.
    bool modifier_courant(bool comparer);
    // Writes `valeurs` into the record of key `cle`; with `tous`, its other
    // fields emptied.
    bool ecrire_valeurs(qint64 cle, const QList<QPair<QString, QVariant>> &valeurs, bool tous);
    // The key of the record of key `cle` once the moves since the keys were
    // read are followed; `trouve` tells whether the table holds it.
    bool retrouver(qint64 &cle, bool &trouve) const;
    // The same, a record that has gone failing with the message that another
    // program changed the file, and what was therefore not done (`rien_fait`).
    bool retrouver_ou_refuser(qint64 &cle, const char *rien_fait);
    // Reads the keys again, the record of key `cle` current.
    bool recharger_sur(qint64 cle);
    // Before the first write: a book is checked, and a table whose keys
    // could be given again is changed so that they are not.
    bool avant_ecriture();
    // The SELECT list of every field; NULL for a field the file lacks.
    void composer_colonnes();
    QString colonne_lue(int c) const;
    // The engine's count of other connections' commits to the file.
    qint64 version_donnees() const;
    // lire_courant(), another program's change followed (`suivre`) or answered.
    Lecture lecture_courante(bool suivre);
    // A statement without rows from the prepared ones: a read's BEGIN and
    // COMMIT are not parsed again at each move.
    int executer(const QString &sql) const;
    // The pending values in en_attente_'s order (that of the column lists).
    QVariantList valeurs_en_attente() const;
    // Binds `valeurs` from the parameter `premier` on; false, with the
    // engine's refusal as the message, when one is refused (a value past the
    // bound), the statement then never to be stepped.
    bool lier(Instruction &r, const QVariantList &valeurs, int premier = 1) const;
    bool trouver(const Critere &critere, qint64 a_partir_de);
    bool courant_valide() const;
    int colonne(const QString &champ) const;
    // The key of the record just inserted comes last among ours; a position past
    // the last record stays past it.
    void retenir_cle_ajoutee();
    // The quoted columns of the fields written and one "?" each; false for an
    // unknown field.
    bool colonnes_ecrites(const QList<QPair<QString, QVariant>> &valeurs, QStringList &colonnes,
                          QStringList &marques) const;
    bool lire_ligne() const;
    bool lire_ligne_de(qint64 cle) const;
    // Reads the records after `cle` ahead, inside the read of `cle`.
    void lire_en_avance(qint64 cle);
    // The current record from what was read ahead, when the file has not
    // changed since: no read of the file.
    bool lire_d_avance();
    // The statement of `sql`, prepared once while the file is open, for one
    // run; `code_echec` receives the failure to prepare it.
    Passage requete(const QString &sql, int *code_echec = nullptr) const;
    bool traduire(const Critere &critere, QString &sql, QVariantList &valeurs) const;
    void liberer();
    // Drops the pending values and the pending new record, keeping erreur().
    void abandonner();
    bool placer_sur(const std::vector<qint64> &candidates, qint64 borne);

    sqlite3 *base_ = nullptr;
    QString chemin_, table_;
    QStringList champs_;
    QSet<QString> champs_plies_;  // fields with a case-folding index
    QString liste_colonnes_sql_;
    QStringList absents_;  // fields of the suite's schema the file lacks
    std::vector<qint64> cles_;
    // The last key move written in the file when the keys were read.
    qint64 marque_ = 0;
    qint64 version_ = -1;  // version_donnees() when the keys were read
    bool verifie_ = false;
    bool a_niveau_ = false;  // the file brought to the suite's form
    mutable Conflit conflit_ = Conflit::aucun;
    // -1 before the first record, cles_.size() after the last.
    int position_ = -1;
    // The current record was deleted; position_ is the record that followed it.
    bool supprime_ = false;
    bool sans_correspondance_ = false;
    bool en_ajout_ = false;
    std::map<int, QVariant> en_attente_;
    FormeTable forme_;

    // Matches of the last criterion, kept while the file is unchanged (its
    // change counter): a walk with find-next costs one scan of the table
    // instead of one read transaction per record.
    struct Correspondances {
        QString condition;
        QVariantList valeurs;
        qint64 depuis = 0, jusqua = -1;
        std::vector<qint64> cles;
        quint32 compteur = 0;
        bool valide = false;
    } correspondances_;

    // The records after the one a walk read, read with it, kept while the
    // file is unchanged (its change counter): a walk through a book costs one
    // read of the file every few records instead of one each.
    struct Avance {
        quint32 compteur = 0;
        qint64 version = -1;
        std::map<qint64, std::vector<QVariant>> lignes;
    } avance_;
    static constexpr int avance_lignes_max = 32;
    static constexpr qsizetype avance_octets_max = 512 * 1024;

    mutable std::map<QString, Instruction> requetes_;
    mutable std::vector<QVariant> ligne_;
    mutable bool ligne_lue_ = false;
    mutable QString erreur_;
    mutable bool occupe_ = false;
    mutable bool trop_grande_ = false;
    mutable bool disparu_ = false;
    std::function<void()> pendant_attente_;
    int octets_ecrits_max_ = 0;  // 0: the engine's own bound
};
