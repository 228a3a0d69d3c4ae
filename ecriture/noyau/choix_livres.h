#pragma once

#include <QString>
#include <QStringList>

// What the book chooser accepts. In read mode a book whose first page holds
// text; in save mode any readable book (even one without a page: the save adds
// its first). A file that is not a readable book is never opened.
enum class accueil_livre { accepte, vide, illisible };

// What the chooser is opened for.
enum class but_choix {
    lire,     // the pupil picks the book to read
    ajouter,  // the teacher picks the book that receives the pupil's text
};

// `raison`, when given, receives why an unreadable book is refused.
accueil_livre examiner_livre(const QString &chemin, but_choix but, QString *raison = nullptr);

// Whether one of the listed books would be accepted (the look stops at the first).
bool livre_acceptable_parmi(const QString &dossier_appli, const QStringList &fichiers, but_choix but);

// The chooser lists a book by its file name without its last 4 characters; the
// book button shows the title (up to the first ".") cut to 10 characters.
QString titre_liste(const QString &fichier);
QString legende_bouton_livre(const QString &fichier);
