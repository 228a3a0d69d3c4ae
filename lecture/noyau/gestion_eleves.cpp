#include "gestion_eleves.h"

#include "etat_sorbel.h"
#include "texte/noms_classe.h"
#include "base/eleves.h"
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
    if (!ouvrir_eleves(m_jeu, dossier_appli))
        return m_jeu.erreur();
    QString erreur = lister_groupes();
    if (erreur.isEmpty() && m_groupe != aucun)
        erreur = lister_eleves();
    return erreur;
}

QString gestion_eleves::lister_groupes()
{
    const std::optional<QStringList> groupes = ::lister_groupes(m_jeu);
    m_groupes = groupes.value_or(QStringList());
    return groupes ? QString() : m_jeu.erreur();
}

QString gestion_eleves::lister_eleves()
{
    const std::optional<QStringList> eleves = ::lister_eleves(m_jeu, m_groupe);
    m_eleves = eleves.value_or(QStringList());
    trier_liste(m_eleves);
    if (m_enseignant)
        m_visibles.ajout = true;
    return eleves ? QString() : m_jeu.erreur();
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
    if (!::ajouter_eleve(m_jeu, m_groupe, reponse, &existait)) {
        if (!existait)
            return m_jeu.erreur();
        // Added from another PC since the list was read: shown now.
        m_jeu.rafraichir();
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
    if (!::ajouter_groupe(m_jeu, reponse, &existait)) {
        if (!existait)
            return m_jeu.erreur();
        m_jeu.rafraichir();
        lister_groupes();
        return message_refus(refus_nom::existe_deja);
    }
    m_groupes.append(reponse);
    return {};
}

QString gestion_eleves::effacer_eleve()
{
    // A pupil not found deletes nothing: the screen still shows no pupil.
    supprimer_eleve(m_jeu, m_etat.groupe_courant, m_eleve);
    QString erreur = m_jeu.erreur();
    m_eleve = aucun;
    m_etat.eleve_courant = aucun;
    m_visibles.effac = false;
    const QString erreur_liste = lister_eleves();
    return erreur.isEmpty() ? erreur_liste : erreur;
}

QString gestion_eleves::effacer_groupe()
{
    const QString groupe = m_groupe;
    const QString erreur = supprimer_groupe(m_jeu, groupe) ? QString() : m_jeu.erreur();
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
