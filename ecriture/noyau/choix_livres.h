#pragma once

#include <QString>
#include <QStringList>

// What the book chooser accepts. In read mode a book whose first page holds
// text; in save mode any readable book (even one without a page: the save adds
// its first). A file that is not a readable book is never opened.
enum class accueil_livre { accepte, vide, illisible };

accueil_livre examiner_livre(const QString &chemin, int mode_choix_livre);

// Whether one of the listed books would be accepted (the look stops at the first).
bool livre_acceptable_parmi(const QString &dossier_appli, const QStringList &fichiers, int mode_choix_livre);

// The chooser lists a book by its file name without its last 4 characters; the
// book button shows the title (up to the first ".") cut to 10 characters.
QString titre_liste(const QString &fichier);
QString legende_bouton_livre(const QString &fichier);
