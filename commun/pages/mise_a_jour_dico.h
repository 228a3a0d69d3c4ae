#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The dictionary update after a text is stored, as the teacher sees it:
// "Mise à jour du dictionnaire!", the text's words counted (compter_mots_dico),
// then the outcome. True when every word was counted.
bool mettre_a_jour_dico(QWidget *parent, const QString &dossier_appli, const QStringList &jetons);

extern const QString message_debut_mise_a_jour_dico;
extern const QString message_mise_a_jour_dico_faite;
extern const QString message_mise_a_jour_dico_echouee;
