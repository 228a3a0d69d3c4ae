#include "enregistrer_liste.h"

#include "messages.h"
#include "texte/fichier_texte.h"

#include <QFileDialog>
#include <QFileInfo>

const QString question_ecraser_fichier = QStringLiteral("Voulez-vous écraser le fichier ");
const QString message_echec_enregistrement_liste =
    QStringLiteral("Erreur lors d'une tentative de fermeture de fichier, réessayez.");

bool enregistrer_liste(QWidget *parent, const QStringList &lignes, QString &dernier_nom, ListeVide vide)
{
    if (lignes.isEmpty() && vide == ListeVide::rien)
        return false;

    // Qt's own dialog, so that it behaves the same on every desktop; its own
    // overwrite question is off: the one below, with No first, is the only one.
    QFileDialog dialogue(parent);
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setNameFilter(QStringLiteral("text files (*.txt)"));
    if (!dernier_nom.isEmpty())
        dialogue.selectFile(dernier_nom);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return false;
    const QString nom = dialogue.selectedFiles().constFirst();
    if (nom.isEmpty())
        return false;
    dernier_nom = nom;

    if (QFileInfo::exists(nom) && !message_oui_non(parent, question_ecraser_fichier, icone_message::aucune, reponse_defaut::non))
        return false;
    // A character the file cannot hold is named: trying again would not help.
    QString refus;
    if (!ecrire_liste_lignes(nom, lignes, &refus)) {
        const bool caractere = !caractere_hors_windows1252(lignes.join(u'\n')).isEmpty();
        message_ok(parent, caractere ? refus : message_echec_enregistrement_liste, icone_message::avertissement);
        return false;
    }
    return true;
}
