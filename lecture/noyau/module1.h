#pragma once

#include <QString>

// Process-wide state of the reading workshop, shared by all its screens.
// Every screen runs on the one user-interface thread: no locking.
namespace Module1 {

inline QString dossier_appli;          // application folder, ends with "/"
inline QString eleve_courant = QStringLiteral("?");   // "?" means none
inline QString groupe_courant = QStringLiteral("?");  // "?" means none
inline int mode_groupe = 0;            // results page: 1 the whole group, 0 the current pupil
inline qint32 code_maitre = 0;         // code of the stored teacher password
inline QString code_saisi;             // code of the password last typed, as decimal text
inline int vitesse_defaut = 0;         // rate the speech kit reported at start
inline int nb_textes = 0;              // pages of the open book
inline int num_texte = 1;              // page shown, from 1
inline QString livre_choisi;           // book last clicked in the chooser (file name)
inline QString base_courante = QStringLiteral("nouveau.mdbase"); // book open on the reading screen
inline int nb_tokens = 0;              // tokens of the reading screen's list
inline int nb_etiquettes = 0;          // word labels of the reading screen's last layout
inline QString mot_courant;            // scratch word
inline int nb_apostrophes = 0;         // apostrophes counted by the last doubling
inline QString texte_copie;            // whole current text, saved by the exercise page
inline bool image_agrandie = false;    // page picture shown enlarged (reading screen and exercise page)
inline bool sans_image = false;        // current page has no loadable picture
inline QString theme_choisi;           // theme chosen in the theme chooser
inline int nb_mots_theme = 0;

// Sets "group changes ⇒ pupil becomes none" in one place.
void changer_groupe(const QString &groupe);

} // namespace Module1
