#include "gestion_eleves.h"

#include "etat_sorbel.h"
#include "texte/noms_classe.h"
#include "texte/tri.h"

namespace {
const QString aucun = QStringLiteral("?");
}

QString gestion_eleves::ouvrir(const QString &dossier_appli)
{
    m_groupe = m_etat.groupe_courant;
    m_eleve = m_etat.eleve_courant;
    m_groupes.clear();
    m_eleves.clear();
    m_enseignant = false;
    m_visibles = {};
    m_etat.mode_groupe = 0;
    if (!m_base.ouvrir(dossier_appli, BaseEleves::NotesGardees::laissees))
        return m_base.erreur();
    QString erreur = lister_groupes();
    if (erreur.isEmpty() && m_groupe != aucun)
        erreur = lister_eleves();
    return erreur;
}

QString gestion_eleves::lister_groupes()
{
    const std::optional<QStringList> groupes = m_base.lister_groupes();
    m_groupes = groupes.value_or(QStringList());
    return groupes ? QString() : m_base.erreur();
}

QString gestion_eleves::lister_eleves()
{
    const std::optional<QStringList> eleves = m_base.lister_eleves(m_groupe);
    m_eleves = eleves.value_or(QStringList());
    trier_liste(m_eleves);
    if (m_enseignant)
        m_visibles.ajout = true;
    return eleves ? QString() : m_base.erreur();
}

void gestion_eleves::choisir_groupe(const QString &groupe)
{
    m_etat.changer_groupe(groupe);
    m_groupe = groupe;
    lister_eleves();
    m_eleve = aucun;
    m_visibles.effac = false;
    if (m_enseignant)
        m_visibles.effac_gr = m_visibles.resul_groupe = true;
}

void gestion_eleves::choisir_eleve(const QString &eleve)
{
    m_etat.eleve_courant = eleve;
    m_eleve = eleve;
    if (m_enseignant)
        m_visibles.effac = true;
}

void gestion_eleves::activer_mode_enseignant()
{
    m_enseignant = true;
    m_visibles.ajout_gr = m_visibles.Command2 = true;
    if (m_groupe != aucun)
        m_visibles.ajout = true;
}

void gestion_eleves::quitter_mode_enseignant()
{
    m_enseignant = false;
    m_visibles = {};
}

QString gestion_eleves::ajouter_eleve(const QString &reponse)
{
    const refus_nom refus = verifier_nom(reponse, m_eleves);
    if (refus != refus_nom::aucun)
        return message_refus(refus);
    bool existait = false;
    if (!m_base.ajouter_eleve(m_groupe, reponse, &existait)) {
        if (!existait)
            return m_base.erreur();
        // Added from another PC since the list was read: shown now.
        m_base.relire();
        lister_eleves();
        return message_refus(refus_nom::existe_deja);
    }
    m_eleves.append(reponse);
    trier_liste(m_eleves);
    return {};
}

QString gestion_eleves::ajouter_groupe(const QString &reponse)
{
    const refus_nom refus = verifier_nom(reponse, m_groupes);
    if (refus != refus_nom::aucun)
        return message_refus(refus);
    bool existait = false;
    if (!m_base.ajouter_groupe(reponse, &existait)) {
        if (!existait)
            return m_base.erreur();
        m_base.relire();
        lister_groupes();
        return message_refus(refus_nom::existe_deja);
    }
    m_groupes.append(reponse);
    return {};
}

QString gestion_eleves::effacer_eleve()
{
    // A pupil not found deletes nothing: the screen still shows no pupil.
    m_base.supprimer_eleve(m_etat.groupe_courant, m_eleve);
    QString erreur = m_base.erreur();
    m_eleve = aucun;
    m_etat.eleve_courant = aucun;
    m_visibles.effac = false;
    const QString erreur_liste = lister_eleves();
    return erreur.isEmpty() ? erreur_liste : erreur;
}

QString gestion_eleves::effacer_groupe()
{
    const QString groupe = m_groupe;
    const QString erreur = m_base.supprimer_groupe(groupe) ? QString() : m_base.erreur();
    if (!erreur.isEmpty()) {
        // The lists show what the table holds: a group whose deletion failed
        // stays, with its pupils and the current names.
        lister_groupes();
        if (m_groupes.contains(groupe)) {
            lister_eleves();
            return erreur;
        }
    } else {
        m_groupes.removeOne(groupe);
    }
    m_etat.changer_groupe(aucun);
    m_groupe = m_eleve = aucun;
    m_eleves.clear();
    m_visibles.ajout = m_visibles.effac = m_visibles.effac_gr = m_visibles.resul_groupe = false;
    return erreur;
}
