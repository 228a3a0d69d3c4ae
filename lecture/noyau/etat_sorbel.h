#pragma once

#include "appli/etat_appli.h"
#include "base/copie_modele.h"
#include "dico_partage.h"
#include "table_exercices.h"

#include <QList>
#include <memory>

#include <QString>

// What the reading workshop's screens share for the whole run: the current
// pupil and group, the open book's name, the speech rate read at start and
// the picture flags. Start-up owns the one object and hands it to each screen it
// opens; every screen runs on the one user-interface thread, so nothing is locked.
struct EtatSorbel : EtatAppli {
    // No pupil or group chosen. It stays a name rather than an empty optional:
    // the screens show it where the name goes and the exercises speak it in
    // their end messages, and no pupil or group may be called so.
    static inline const QString aucun = QStringLiteral("?");

    QString eleve_courant = aucun;  // current pupil, a pupil of groupe_courant
    QString groupe_courant = aucun; // current group
    int vitesse_defaut = 0;         // rate the speech kit reported at start
    QString base_courante = nom_modele_livre; // book open on the reading screen
    // One zoom flag for the reading screen's and the exercise page's picture: left
    // enlarged on one, the other's next click only restores.
    bool image_agrandie = false;
    bool sans_image = false;        // current page has no loadable picture (the exercise page shows the same)
    // The run's exercise table, which start-up puts here: the exercise page
    // lays its buttons from it, the results page its rows.
    QList<LigneExercice> exercices;
    // The dictionary's door the dictation and the theme chooser share.
    std::shared_ptr<DicoPartage> dico = std::make_shared<DicoPartage>();

    // A file of the application folder, named as the screens name it.
    QString chemin(const QString &nom) const { return dossier_appli + nom; }

    bool eleve_choisi() const { return eleve_courant != aucun; }
    bool groupe_choisi() const { return groupe_courant != aucun; }

    // Sets "group changes ⇒ pupil becomes none" in one place.
    void changer_groupe(const QString &groupe);
};
