#pragma once

#include "base/eleves.h"
#include "etat_sorbel.h"

#include <QString>
#include <QStringList>

// What the groups-and-pupils screen shows and does, without its widgets: the two
// lists, the shown names, teacher mode and which buttons it shows. The screen
// asks the questions and the password, then calls these, and shows what they return.
class gestion_eleves
{
public:
    explicit gestion_eleves(EtatSorbel &etat) : etat_(etat) {}

    // Opening: the shown names from the shared state, the table read afresh,
    // pupil mode, results of the pupil. Returns a French message when the table
    // cannot be read, else an empty text.
    QString ouvrir(const QString &dossier_appli);

    void choisir_groupe(const QString &groupe);
    void choisir_eleve(const QString &eleve);

    void activer_mode_enseignant();  // once the password was accepted
    void quitter_mode_enseignant();

    // A name typed in the input box (empty for Cancel). Returns the message to show,
    // empty when the name was added or the answer was empty.
    QString ajouter_eleve(const QString &reponse);
    QString ajouter_groupe(const QString &reponse);

    // Once the teacher answered Yes; return a message on a database failure.
    QString effacer_eleve();
    QString effacer_groupe();
    // A No to the pupil question still rebuilds the pupil list.
    QString relire_eleves() { return lister_eleves(); }

    QString groupe_affiche() const { return groupe_; }   // `nom_gr`
    QString eleve_affiche() const { return eleve_; }     // `nom_eleve`
    const QStringList &groupes() const { return groupes_; } // `List2`, table order
    const QStringList &eleves() const { return eleves_; }   // `List1`, sorted
    bool mode_enseignant() const { return enseignant_; }

    // Buttons shown only in teacher mode, as the last action left them.
    struct boutons_visibles {
        bool ajout_gr = false, mot_de_passe = false;  // add a group, change the password
        bool effac_gr = false, resul_groupe = false;  // delete the group, its results
        bool ajout = false, effac = false;            // add a pupil, delete the pupil
    };
    const boutons_visibles &visibles() const { return visibles_; }

private:
    QString lister_groupes();
    QString lister_eleves();

    EtatSorbel &etat_;
    BaseEleves base_;
    QString groupe_ = EtatSorbel::aucun;
    QString eleve_ = EtatSorbel::aucun;
    QStringList groupes_, eleves_;
    bool enseignant_ = false;
    boutons_visibles visibles_;
};
