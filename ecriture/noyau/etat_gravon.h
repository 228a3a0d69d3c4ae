#pragma once

#include "appli/etat_appli.h"
#include "base/jeu_enregistrements.h"

#include <memory>

#include <QString>

// The pattern that means no page search since the book was opened.
inline const QString aucune_recherche = QStringLiteral("azertyuiop");

// The chooser's modes.
constexpr int choix_pour_lire = 1;      // the pupil picks the book to read
constexpr int choix_pour_ajouter = 0;   // the teacher picks the book that receives the pupil's text

// The upper-cased texts of the open book's pages that the searches walk, read
// again only once the book changed: a large book is not read at every search.
struct TextesRecherche {
    std::optional<JeuEnregistrements::Marque> marque;
    QStringList textes;
    // The same read on a thread of its own once the book was opened
    // (lire_textes_a_l_avance); taken by the next search.
    std::shared_ptr<struct LectureAnticipee> a_l_avance;
};

// What the writing workshop's screens share for the whole run. Start-up owns
// the one object and hands it to each screen it opens; everything runs on the
// one user-interface thread.
struct EtatGravon : EtatAppli {
    QString base_courante = QStringLiteral("nouveau.mdbase"); // book open in the page view
    QString livre_choisi;                // book last clicked in the chooser (file name)
    int nb_pages = 0;                    // pages of the open book
    int page_courante = 1;               // page shown, from 1
    int texte_precedent = 0;             // page shown when the last search step started
    QString mot_cherche = aucune_recherche; // upper-case search pattern
    TextesRecherche textes_recherche;
    int nb_tokens = 0;
    int nb_etiquettes = 0;               // page labels of the last layout
    int taille_police = 18;
    int interligne = 380;
    int limite_droite = 7000;
    QString mot_courant;
    bool clic_sonore = false;            // a pressed page word is spoken
    int parole_absente = 0;              // -1: the speech engine did not start
    int vitesse_defaut = 0;              // rate the kit reported at start
    int mode_choix_livre = choix_pour_lire;
    bool premiere_ouverture = true;      // no book clicked in the chooser yet
    bool choix_annule = false;           // the chooser was left by its close button
    int nb_etiquettes_eleve = 0;
    bool lecture_mot_a_mot = false;

    QString chemin(const QString &nom) const { return dossier_appli + nom; }
    bool parole_disponible() const { return parole_absente != -1; }
    // The template is open: no book was accepted yet.
    bool modele_ouvert() const { return base_courante == QStringLiteral("nouveau.mdbase"); }
};
