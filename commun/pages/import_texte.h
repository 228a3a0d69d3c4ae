#pragma once

#include "texte/texte_importe.h"

#include <QString>

class QWidget;

// "importer le texte": an open dialog on "*.txt" files, starting in
// `dossier` (the home folder when empty; the folder of the chosen file is
// kept there for the next import), then the file read with its messages.
// The text read, or an empty string: cancelled, too long or unreadable (then
// the caller changes nothing).
QString importer_texte(QWidget *parent, QString &dossier);

// What the teacher is told about a file read (nothing when it was read whole).
void signaler_import(QWidget *parent, TexteImporte::Issue issue);

extern const QString message_texte_trop_long;
extern const QString message_texte_court;
extern const QString message_erreur_ouverture;
extern const QString titre_erreur_ouverture;
