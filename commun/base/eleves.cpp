/*
 * Keeps the pupils database behind one object, BaseEleves, which wraps a JeuEnregistrements record
 * set and keeps the chosen pupil (group, name, record key), the last error and whether another
 * program held the file. The helpers in the anonymous namespace each issue one query or walk on
 * the set. Every public call ends by copying the set's error and held state (mettre_a_jour_etat),
 * and walks and writes then find the chosen pupil again, because they move the current record.
 * Marks that cannot be written because the file is held are kept with mettre_en_attente and added
 * by ajouter_notes_en_attente at opening or after the next successful write.
 */
#include "eleves.h"

#include "jeu_enregistrements.h"
#include "notes_en_attente.h"

#include <QCoreApplication>

#include <QDir>

#include <limits>

using namespace champs_eleves;

Critere critere_groupe(const QString &nom_groupe)
{
    return Critere::egal(groupe, nom_groupe);
}

Critere critere_eleve(const QString &nom_groupe, const QString &nom_eleve)
{
    return Critere::et({Critere::egal(groupe, nom_groupe), Critere::egal(eleve, nom_eleve)});
}

namespace {

bool ouvrir_eleves(JeuEnregistrements &jeu, const QString &dossier_appli)
{
    return jeu.ouvrir(QDir(dossier_appli).filePath(nom_base_eleves), table);
}

// Each read is one statement over the set's records: a record another
// program deletes meanwhile is simply not there, never a failure halfway.
std::optional<QStringList> lister_groupes(JeuEnregistrements &jeu)
{
    // One value per record with a non-empty groupe, in table order, so a group shows once for its
    // own record and once per pupil; the check below keeps the first by exact comparison, so "A",
    // "A", "B" gives "A", "B".
    const std::optional<QVariantList> valeurs = jeu.valeurs_correspondantes(Critere::non_vide(groupe), groupe);
    if (!valeurs)
        return std::nullopt;
    QStringList groupes;
    for (const QVariant &v : *valeurs) {
        const QString g = v.toString();
        if (!groupes.contains(g))
            groupes << g;
    }
    return groupes;
}

std::optional<QStringList> lister_eleves(JeuEnregistrements &jeu, const QString &nom_groupe)
{
    // identique, not egal, so only the exact spelling matches; non_vide(eleve) leaves out the
    // group's own record.
    const std::optional<QVariantList> valeurs = jeu.valeurs_correspondantes(
        Critere::et({Critere::identique(groupe, nom_groupe), Critere::non_vide(eleve)}), eleve);
    if (!valeurs)
        return std::nullopt;
    QStringList eleves;
    for (const QVariant &v : *valeurs)
        eleves << v.toString();
    return eleves;
}

// The pupil's first record in table order becomes current.
bool trouver_eleve(JeuEnregistrements &jeu, const QString &nom_groupe, const QString &nom_eleve)
{
    return jeu.trouver_premier(critere_eleve(nom_groupe, nom_eleve));
}

bool ajouter_groupe(JeuEnregistrements &jeu, const QString &nom_groupe, bool *existait)
{
    // The group's own record (no pupil name) is what must not be there twice.
    return jeu.ajouter_si_absent({{groupe, nom_groupe}},
                                 Critere::et({critere_groupe(nom_groupe), Critere::sans_valeur(eleve)}), existait);
}

bool ajouter_eleve(JeuEnregistrements &jeu, const QString &nom_groupe, const QString &nom_eleve, bool *existait)
{
    QList<QPair<QString, QVariant>> valeurs = {{groupe, nom_groupe}, {eleve, nom_eleve}};
    // A new pupil record gets both counters of every slot at zero.
    for (int n = 1; n <= nb_cases; ++n)
        valeurs << QPair<QString, QVariant>(exo(n), 0) << QPair<QString, QVariant>(freq(n), 0);
    return jeu.ajouter_si_absent(valeurs, critere_eleve(nom_groupe, nom_eleve), existait);
}

bool supprimer_eleve(JeuEnregistrements &jeu, const QString &nom_groupe, const QString &nom_eleve)
{
    // Short-circuit: supprimer() acts on the current record, so nothing is deleted when the pupil
    // is not found.
    return trouver_eleve(jeu, nom_groupe, nom_eleve) && jeu.supprimer();
}

bool supprimer_groupe(JeuEnregistrements &jeu, const QString &nom_groupe)
{
    const Critere du_groupe = Critere::identique(groupe, nom_groupe);
    // The search starts again from the first record after each deletion and stops when nothing
    // matches; a search that stopped on a failure leaves erreur() non-empty, so the result is
    // false rather than done.
    while (jeu.trouver_premier(du_groupe))
        if (!jeu.supprimer())
            return false;
    return jeu.erreur().isEmpty();
}

QString tr_eleves(const char *texte)
{
    return QCoreApplication::translate("Base", texte);
}

// Slot n (1 to 15) of the current record.
CaseExercice lire_case(const JeuEnregistrements &jeu, int n)
{
    if (n < 1 || n > nb_cases)
        return {};
    return {jeu.valeur(exo(n)).toLongLong(), jeu.valeur(freq(n)).toLongLong()};
}

} // namespace

qint64 ajouter_sature(qint64 a, qint64 b)
{
    qint64 somme;
    // On overflow a and b share a sign, so the sign of b picks the limit: max + 1 gives max, min +
    // (-1) gives min.
    if (!__builtin_add_overflow(a, b, &somme))
        return somme;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

CaseExercice &CaseExercice::operator+=(const CaseExercice &autre)
{
    somme = ajouter_sature(somme, autre.somme);
    nombre = ajouter_sature(nombre, autre.nombre);
    return *this;
}

// Returns false so that callers can write return echec(...).
bool BaseEleves::echec(const QString &message)
{
    erreur_ = message;
    return false;
}

void BaseEleves::mettre_a_jour_etat()
{
    // Copied after every call on the set, so a successful call also clears an earlier error.
    erreur_ = jeu_->erreur();
    occupee_ = jeu_->occupe();
}

BaseEleves::BaseEleves() : jeu_(std::make_unique<JeuEnregistrements>()) {}

BaseEleves::~BaseEleves() = default;

bool BaseEleves::est_ouverte() const
{
    return jeu_->est_ouvert();
}

bool BaseEleves::ouvrir(const QString &dossier_appli, NotesGardees notes)
{
    // fermer() first drops the chosen pupil and the error and held state of any earlier file.
    fermer();
    if (!ouvrir_eleves(*jeu_, dossier_appli)) {
        mettre_a_jour_etat();
        // The path is kept even on failure: choisir() and ajouter_a_case() use it to keep marks
        // beside a file that was held.
        chemin_ = jeu_->chemin();
        return false;
    }
    chemin_ = jeu_->chemin();
    // Marks kept while the file was held; should it be held again, they stay kept.
    if (notes == NotesGardees::ajoutees && ajouter_notes_en_attente(chemin_, nullptr, &pendant_attente_) > 0)
        jeu_->rafraichir();
    mettre_a_jour_etat();
    return true;
}

void BaseEleves::pendant_attente(std::function<void()> f)
{
    // The copy is used when pending marks are added; the set gets its own.
    pendant_attente_ = f;
    jeu_->pendant_attente(std::move(f));
}

void BaseEleves::fermer()
{
    jeu_->fermer();
    groupe_.clear();
    eleve_.clear();
    cle_.reset();
    choix_occupe_ = occupee_ = false;
    erreur_.clear();
}

bool BaseEleves::choisir(const QString &groupe, const QString &eleve)
{
    groupe_ = groupe;
    eleve_ = eleve;
    // Cleared first, so any failure below leaves no pupil found.
    cle_.reset();
    choix_occupe_ = false;
    if (!jeu_->est_ouvert()) {
        // A file held at opening: the pupil is looked up when the marks are written.
        choix_occupe_ = occupee_ && !chemin_.isEmpty();
        return echec(erreur_.isEmpty() ? tr_eleves("Le fichier des élèves n'est pas ouvert.") : erreur_);
    }
    // Refreshed first, so that a record another program wrote since the last read can be found.
    const bool trouve = jeu_->rafraichir() && trouver_eleve(*jeu_, groupe, eleve);
    mettre_a_jour_etat();
    choix_occupe_ = occupee_;
    if (trouve)
        cle_ = jeu_->cle_courante();
    return trouve;
}

QString BaseEleves::nom_eleve() const
{
    return eleve_trouve() ? jeu_->valeur(champs_eleves::eleve).toString() : QString();
}

CaseExercice BaseEleves::lire_case(int n) const
{
    return eleve_trouve() ? ::lire_case(*jeu_, n) : CaseExercice{};
}

BaseEleves::Ecriture BaseEleves::ajouter_a_case(int n, CaseExercice ajout)
{
    using namespace champs_eleves;
    if (n < 1 || n > nb_cases) {
        echec(tr_eleves("Cet exercice n'a pas de case dans le fichier des élèves."));
        return Ecriture::refusee;
    }
    // Starts from whether the choice failed because the file was held.
    bool garder = choix_occupe_;
    if (eleve_trouve()) {
        // The write selects the record by the pupil's criterion and not by the current record.
        if (jeu_->incrementer({{exo(n), ajout.somme}, {freq(n), ajout.nombre}}, critere_eleve(groupe_, eleve_))) {
            mettre_a_jour_etat();
            // The file is free: marks kept earlier go in now.
            ajouter_notes_en_attente(chemin_, nullptr, &pendant_attente_);
            return Ecriture::ecrite;
        }
        mettre_a_jour_etat();
        // After a failed write, only a file held past the wait lets the marks be kept.
        garder = occupee_;
        // fiche_disparue() re-reads the table if it changed; when the re-read fails it answers
        // false and the outcome is refusee.
        if (!garder && fiche_disparue()) {
            echec(tr_eleves("L'élève « %1 » du groupe « %2 » n'est plus dans le fichier des élèves : un autre "
                            "programme l'a effacé.")
                      .arg(eleve_, groupe_));
            return Ecriture::eleve_efface;
        }
    } else if (!garder) {
        echec(tr_eleves("L'élève « %1 » du groupe « %2 » est introuvable dans le fichier des élèves.")
                  .arg(eleve_, groupe_));
        return Ecriture::refusee;
    }
    // Found but not written for another reason than the lock: the error is the one copied above.
    if (!garder)
        return Ecriture::refusee;
    QString message;
    // The kept entry holds the key, both names, the slot and both amounts.
    if (!mettre_en_attente(chemin_, {cle_, groupe_, eleve_, n, ajout.somme, ajout.nombre}, &message)) {
        echec(message);
        return Ecriture::refusee;
    }
    // Cleared so that en_attente is not read as a failure.
    erreur_.clear();
    return Ecriture::en_attente;
}

std::optional<QList<std::array<CaseExercice, champs_eleves::nb_cases>>> BaseEleves::cases_du_groupe(const QString &groupe)
{
    QList<std::array<CaseExercice, champs_eleves::nb_cases>> fiches;
    // When the set is closed or cannot be refreshed, ok is false and the loop body never runs.
    bool ok = jeu_->est_ouvert() && jeu_->rafraichir();
    const Critere critere = critere_groupe(groupe);
    for (bool trouve = ok && jeu_->trouver_premier(critere); trouve; trouve = jeu_->trouver_suivant(critere)) {
        std::array<CaseExercice, champs_eleves::nb_cases> f;
        for (int n = 1; n <= champs_eleves::nb_cases; ++n)
            f[size_t(n - 1)] = ::lire_case(*jeu_, n);
        fiches.append(f);
    }
    mettre_a_jour_etat();
    // The walk left the current record on the group's last record.
    retrouver_eleve();
    if (!jeu_->est_ouvert())
        return std::nullopt;
    // A failure partway through the walk drops the records already read.
    if (!erreur_.isEmpty())
        return std::nullopt;
    return fiches;
}

bool BaseEleves::fiche_disparue()
{
    // When the re-read fails, the record cannot be said to have gone.
    if (!a_jour())
        return false;
    retrouver_eleve();
    return jeu_->erreur().isEmpty() && !eleve_trouve();
}

void BaseEleves::retrouver_eleve()
{
    // The key is dropped when the pupil's first record is gone or now has another key.
    if (eleve_trouve() && !(trouver_eleve(*jeu_, groupe_, eleve_) && jeu_->cle_courante() == cle_))
        cle_.reset();
}

template <typename T>
T BaseEleves::apres(T resultat)
{
    mettre_a_jour_etat();
    retrouver_eleve();
    return resultat;
}

bool BaseEleves::relire()
{
    return apres(jeu_->rafraichir());
}

bool BaseEleves::a_jour()
{
    return jeu_->relire_si_change();
}

std::optional<QStringList> BaseEleves::lister_groupes()
{
    // When the re-read fails, no query is run and the result is nullopt.
    return apres(a_jour() ? ::lister_groupes(*jeu_) : std::nullopt);
}

std::optional<QStringList> BaseEleves::lister_eleves(const QString &groupe)
{
    return apres(a_jour() ? ::lister_eleves(*jeu_, groupe) : std::nullopt);
}

bool BaseEleves::ajouter_groupe(const QString &groupe, bool *existait)
{
    return apres(::ajouter_groupe(*jeu_, groupe, existait));
}

bool BaseEleves::ajouter_eleve(const QString &groupe, const QString &eleve, bool *existait)
{
    return apres(::ajouter_eleve(*jeu_, groupe, eleve, existait));
}

bool BaseEleves::supprimer_eleve(const QString &groupe, const QString &eleve)
{
    // Re-read first so that the search meets no record another program deleted since.
    return apres(a_jour() && ::supprimer_eleve(*jeu_, groupe, eleve));
}

bool BaseEleves::supprimer_groupe(const QString &groupe)
{
    return apres(a_jour() && ::supprimer_groupe(*jeu_, groupe));
}
