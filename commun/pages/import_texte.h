#pragma once

#include "texte/texte_importe.h"

#include <QString>

class QWidget;

// "importer le texte": an open dialog on "*.txt" files, starting in
// `dossier` (the home folder when empty; the folder of the chosen file is
// kept there for the next import), then the file read with its messages.
// The text read, or an empty string: cancelled, too long, unreadable or not
// read as written (then the caller changes nothing).
QString importer_texte(QWidget *parent, QString &dossier);

// What the teacher is told about a file read (nothing when it was read whole
// and is not short): each refusal with its cause, a cut last character.
void signaler_import(QWidget *parent, const TexteImporte &lu);

extern const QString message_texte_trop_long;
extern const QString message_texte_court;
extern const QString message_erreur_ouverture;
extern const QString titre_erreur_ouverture;
extern const QString message_caractere_nul;
extern const QString message_mal_code;
extern const QString message_fin_coupee;
