#pragma once

#include "appli/etat_appli.h"

#include <QString>

// What the reading workshop's screens share for the whole run: the current
// pupil and group, the open book and page, the speech rate read at start and
// the picture flags. Start-up owns the one object and hands it to each screen it
// opens; every screen runs on the one user-interface thread, so nothing is locked.
struct EtatSorbel : EtatAppli {
    QString eleve_courant = QStringLiteral("?");   // "?" means none
    QString groupe_courant = QStringLiteral("?");  // "?" means none
    int mode_groupe = 0;            // results page: 1 the whole group, 0 the current pupil
    int vitesse_defaut = 0;         // rate the speech kit reported at start
    int nb_textes = 0;              // pages of the open book
    int num_texte = 1;              // page shown, from 1
    QString livre_choisi;           // book last clicked in the chooser (file name)
    QString base_courante = QStringLiteral("nouveau.mdbase"); // book open on the reading screen
    int nb_tokens = 0;              // tokens of the reading screen's list
    int nb_etiquettes = 0;          // word labels of the reading screen's last layout
    QString mot_courant;            // word last spoken from a label
    bool image_agrandie = false;    // page picture shown enlarged (reading screen and exercise page)
    bool sans_image = false;        // current page has no loadable picture

    // A file of the application folder, named as the screens name it.
    QString chemin(const QString &nom) const { return dossier_appli + nom; }

    // Sets "group changes ⇒ pupil becomes none" in one place.
    void changer_groupe(const QString &groupe);
};
