/*
 * Wraps compter_mots_dico in what the teacher sees: a start notice, the hourglass while the words
 * are counted, then a success message or a warning. The counting result is passed back unchanged.
 */
#include "mise_a_jour_dico.h"

#include "base/comptage_dico.h"
#include "ui/messages.h"
#include "ui/pointeur.h"

const QString message_debut_mise_a_jour_dico = QStringLiteral("Mise à jour du dictionnaire!");
const QString message_mise_a_jour_dico_faite = QStringLiteral("Mise à jour du dictionnaire effectuée!");
const QString message_mise_a_jour_dico_echouee =
    QStringLiteral("La mise à jour du dictionnaire a échoué! Aucun mot de ce texte n'a été compté.");

bool mettre_a_jour_dico(QWidget *parent, const QString &dossier_appli, const QStringList &jetons)
{
    message_ok(parent, message_debut_mise_a_jour_dico);
    montrer_sablier();
    const bool ok = compter_mots_dico(dossier_appli, jetons);
    // Restored before the outcome message so that message is not shown under the hourglass.
    pointeur_normal();
    if (ok)
        message_ok(parent, message_mise_a_jour_dico_faite);
    else
        message_ok(parent, message_mise_a_jour_dico_echouee, icone_message::avertissement);
    return ok;
}
