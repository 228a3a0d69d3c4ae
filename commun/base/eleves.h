#pragma once

#include "champs_eleves.h"
#include "critere.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class JeuEnregistrements;

// The pupils database: table eleves of "ELEVES.MDB", one record per group
// (groupe only) and one per pupil (groupe, élève and thirty counters).
inline const QString nom_base_eleves = QStringLiteral("ELEVES.MDB");

// The records of a group and a pupil's record, names compared as the
// database compares text (letter case ignored).
Critere critere_groupe(const QString &groupe);
Critere critere_eleve(const QString &groupe, const QString &eleve);

// A pupil's figures for one exercise slot: the sum of the marks and the number
// of runs. Sums stay at the 64-bit limits instead of wrapping.
struct CaseExercice
{
    qint64 somme = 0;
    qint64 nombre = 0;
    friend bool operator==(const CaseExercice &, const CaseExercice &) = default;
    CaseExercice &operator+=(const CaseExercice &autre);
};
qint64 ajouter_sature(qint64 a, qint64 b);

// The one door to the pupils database. The exercises and the results find a
// pupil once, then read and add to its slots; the groups-and-pupils screen and
// the exercise page list, add and delete groups and pupils. The record walks
// stay inside.
class BaseEleves
{
public:
    BaseEleves();
    ~BaseEleves();
    // The marks other programs kept while the file was held: added at opening
    // (the exercises and the results), or left to the next write (the lists).
    enum class NotesGardees { ajoutees, laissees };
    bool ouvrir(const QString &dossier_appli, NotesGardees notes = NotesGardees::ajoutees);
    void fermer();
    bool est_ouverte() const;
    QString erreur() const { return erreur_; }
    // The last failure was another program holding the file past the wait.
    bool occupee() const { return occupee_; }
    // Called about every 50 ms while another program's lock is waited for.
    void pendant_attente(std::function<void()> f);

    // The pupil's first record in table order (names compared as the database
    // compares text). False when there is none, or on a failure (erreur()).
    bool choisir(const QString &groupe, const QString &eleve);
    bool eleve_trouve() const { return cle_.has_value(); }
    // The pupil's name as its record spells it; empty when none was found.
    QString nom_eleve() const;
    // Slot n (1 to 15) of the pupil as read; zero when no pupil was found.
    CaseExercice lire_case(int n) const;

    enum class Ecriture {
        ecrite,
        // Another program held the file: kept beside it, added at a later write.
        en_attente,
        // Nothing written nor kept: the pupil's record no longer holds it (another
        // program deleted the pupil or renamed it); its marks have nowhere to go.
        eleve_efface,
        // Nothing written: no such pupil, or a failure (erreur()).
        refusee,
    };
    // Adds to slot n of the pupil in one durable write. The record must still
    // hold the pupil that was found; a pupil that could not be looked up
    // because the file was held gets its marks kept all the same.
    Ecriture ajouter_a_case(int n, CaseExercice ajout);

    // Reads the table again: what other programs wrote since shows.
    bool relire();

    // Walks of the whole table as the file holds it now (what another program
    // added or deleted since it was read shows); nothing on a failure (erreur()).
    // Each group name once, in the order of first appearance.
    std::optional<QStringList> lister_groupes();
    // The pupils whose groupe equals `groupe` exactly, in table order.
    std::optional<QStringList> lister_eleves(const QString &groupe);

    // Written at once, unless the table holds the name at that moment (letter case
    // ignored; another program may have added it since the list was read): then
    // nothing is written and `existait` is set.
    bool ajouter_groupe(const QString &groupe, bool *existait = nullptr);
    bool ajouter_eleve(const QString &groupe, const QString &eleve, bool *existait = nullptr);
    // The pupil's first record in table order, as the file holds it now.
    bool supprimer_eleve(const QString &groupe, const QString &eleve);
    // Every record whose groupe equals `groupe` exactly: the group and its pupils.
    bool supprimer_groupe(const QString &groupe);

    // Slots 1 to 15 of every record of the group (the group's own record
    // counts zero), in table order; nothing on a failure.
    std::optional<QList<std::array<CaseExercice, champs_eleves::nb_cases>>> cases_du_groupe(const QString &groupe);

private:
    bool echec(const QString &message);
    void mettre_a_jour_etat();
    // The set follows what other programs wrote since it was read: a walk
    // never meets a record that is no longer there.
    bool a_jour();
    // The chosen pupil's record, as the file holds it now, no longer holds it.
    bool fiche_disparue();
    // After a walk or a write moved the record set: the chosen pupil current
    // again, or none when its record has gone.
    void retrouver_eleve();
    // Ends every listing, add and delete: erreur() tells its outcome.
    template <typename T>
    T apres(T resultat);

    const std::unique_ptr<JeuEnregistrements> jeu_;
    QString chemin_;
    QString groupe_, eleve_;
    std::optional<qint64> cle_;  // any value may be a key
    // The pupil could not be looked up because the file was held.
    bool choix_occupe_ = false;
    bool occupee_ = false;
    QString erreur_;
    std::function<void()> pendant_attente_;
};
