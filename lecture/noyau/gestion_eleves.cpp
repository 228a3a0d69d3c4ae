/*
 * Keeps the groups-and-pupils screen's state apart from its widgets: the two lists read from the
 * pupils table through base_, the shown group and pupil kept in step with the shared EtatSorbel,
 * and the teacher-mode button flags in visibles_. ouvrir must run first, since it opens base_ and
 * fills groupes_, and eleves_ when a group is shown. The other calls change the table and then
 * update the lists, either from the table or locally. Failures come back as message text, empty on
 * success.
 */
#include "gestion_eleves.h"

#include "etat_sorbel.h"
#include "texte/noms_classe.h"
#include "texte/tri.h"

QString gestion_eleves::ouvrir(const QString &dossier_appli)
{
    // Shown names come from the shared state, while the lists and teacher mode are reset, so a
    // second opening starts from nothing.
    groupe_ = etat_.groupe_courant;
    eleve_ = etat_.eleve_courant;
    groupes_.clear();
    eleves_.clear();
    enseignant_ = false;
    visibles_ = {};
    if (!base_.ouvrir(dossier_appli, BaseEleves::NotesGardees::laissees))
        return base_.erreur();
    QString erreur = lister_groupes();
    // The pupil list is read only when a group is shown; with none, eleves_ stays empty.
    if (erreur.isEmpty() && groupe_ != EtatSorbel::aucun)
        erreur = lister_eleves();
    return erreur;
}

QString gestion_eleves::lister_groupes()
{
    const std::optional<QStringList> groupes = base_.lister_groupes();
    // A failed read leaves an empty list, not the previous one, and hands back the database's
    // error.
    groupes_ = groupes.value_or(QStringList());
    return groupes ? QString() : base_.erreur();
}

QString gestion_eleves::lister_eleves()
{
    const std::optional<QStringList> eleves = base_.lister_eleves(groupe_);
    eleves_ = eleves.value_or(QStringList());
    // Pupils are sorted; groups keep the order the table gives.
    trier_liste(eleves_);
    // Here the add-pupil button is only ever turned on, never off.
    if (enseignant_)
        visibles_.ajout = true;
    return eleves ? QString() : base_.erreur();
}

void gestion_eleves::choisir_groupe(const QString &groupe)
{
    etat_.changer_groupe(groupe);
    groupe_ = groupe;
    // The returned error is ignored; a failed read only leaves the pupil list empty.
    lister_eleves();
    eleve_ = EtatSorbel::aucun;
    visibles_.effac = false;
    // Add-pupil was already set by lister_eleves above when in teacher mode.
    if (enseignant_)
        visibles_.effac_gr = visibles_.resul_groupe = true;
}

void gestion_eleves::choisir_eleve(const QString &eleve)
{
    etat_.eleve_courant = eleve;
    eleve_ = eleve;
    if (enseignant_)
        visibles_.effac = true;
}

void gestion_eleves::activer_mode_enseignant()
{
    enseignant_ = true;
    visibles_.ajout_gr = visibles_.mot_de_passe = true;
    if (groupe_ != EtatSorbel::aucun)
        visibles_.ajout = true;
}

void gestion_eleves::quitter_mode_enseignant()
{
    enseignant_ = false;
    visibles_ = {};
}

QString gestion_eleves::ajouter_eleve(const QString &reponse)
{
    // Names already in the local list are refused before the table is touched.
    const refus_nom refus = verifier_nom(reponse, eleves_);
    if (refus != refus_nom::aucun)
        return message_refus(refus);
    bool existait = false;
    if (!base_.ajouter_eleve(groupe_, reponse, &existait)) {
        if (!existait)
            return base_.erreur();
        // Added from another PC since the list was read: shown now.
        lister_eleves();
        return message_refus(refus_nom::existe_deja);
    }
    // On success the list is updated locally and resorted, not reread.
    eleves_.append(reponse);
    trier_liste(eleves_);
    return {};
}

QString gestion_eleves::ajouter_groupe(const QString &reponse)
{
    const refus_nom refus = verifier_nom(reponse, groupes_);
    if (refus != refus_nom::aucun)
        return message_refus(refus);
    bool existait = false;
    if (!base_.ajouter_groupe(reponse, &existait)) {
        if (!existait)
            return base_.erreur();
        lister_groupes();
        return message_refus(refus_nom::existe_deja);
    }
    // Appended at the end without sorting, unlike pupils.
    groupes_.append(reponse);
    return {};
}

QString gestion_eleves::effacer_eleve()
{
    // A pupil not found deletes nothing: the screen still shows no pupil.
    base_.supprimer_eleve(etat_.groupe_courant, eleve_);
    // The deletion's error is taken before the list is reread, and wins over the reread's error
    // below.
    QString erreur = base_.erreur();
    eleve_ = EtatSorbel::aucun;
    etat_.eleve_courant = EtatSorbel::aucun;
    visibles_.effac = false;
    const QString erreur_liste = lister_eleves();
    return erreur.isEmpty() ? erreur_liste : erreur;
}

QString gestion_eleves::effacer_groupe()
{
    // Copied because groupe_ is cleared further down.
    const QString groupe = groupe_;
    const QString erreur = base_.supprimer_groupe(groupe) ? QString() : base_.erreur();
    if (!erreur.isEmpty()) {
        // The lists show what the table holds: a group whose deletion failed
        // stays, with its pupils and the current names.
        lister_groupes();
        if (groupes_.contains(groupe)) {
            lister_eleves();
            return erreur;
        }
    } else {
        groupes_.removeOne(groupe);
    }
    // Also reached when the deletion failed but the reread table no longer holds the group: it is
    // then cleared as if deleted. The add-group and password buttons stay.
    etat_.changer_groupe(EtatSorbel::aucun);
    groupe_ = eleve_ = EtatSorbel::aucun;
    eleves_.clear();
    visibles_.ajout = visibles_.effac = visibles_.effac_gr = visibles_.resul_groupe = false;
    return erreur;
}
