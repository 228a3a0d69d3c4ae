/*
 * Lets the teacher pick a .txt file, reads it with lire_fichier_texte under default BornesImport,
 * and turns the outcome into message boxes. importer_texte runs the dialog, updates the caller's
 * folder and hands the read result to signaler_import. signaler_import maps each TexteImporte
 * issue to at most one message, after the cut-last-character notice when there is one. The string
 * returned is whatever lire_fichier_texte left in lu.texte.
 */
#include "import_texte.h"

#include "ui/messages.h"
#include "ui/pointeur.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

const QString message_texte_trop_long = QStringLiteral("Ce texte est trop long ! (taille maxi=1700 octets)");
const QString message_texte_court =
    QStringLiteral("Ce texte est très court ! (taille <100 octets), certains exercices risquent un disfonctionnement");
const QString message_erreur_ouverture = QStringLiteral("Erreur lors d'une tentative d'ouverture de fichier, réessayez.");
const QString titre_erreur_ouverture = QStringLiteral("Editeur de texte");
const QString message_caractere_nul = QStringLiteral(
    "Ce fichier contient un caractère nul : ce n'est pas un texte, ou il est écrit dans un codage que le programme "
    "ne reconnaît pas. Il n'a pas été importé.");
const QString message_mal_code = QStringLiteral(
    "Certains octets de ce fichier ne forment aucun caractère dans le codage qu'il annonce : il n'a pas été importé.");
const QString message_fin_coupee = QStringLiteral(
    "Ce fichier s'arrête au milieu d'un caractère (il a été coupé) : ce dernier caractère n'a pas été importé.");

void signaler_import(QWidget *parent, const TexteImporte &lu)
{
    // Checked before the switch, so one file can raise two messages in a row, for instance the cut
    // notice followed by the short-text one.
    if (lu.fin_coupee)
        message_ok(parent, message_fin_coupee);
    switch (lu.issue) {
    case TexteImporte::Issue::lu:
        break;
    case TexteImporte::Issue::court:
        message_ok(parent, message_texte_court);
        break;
    case TexteImporte::Issue::trop_long:
        message_ok(parent, message_texte_trop_long);
        break;
    // The refusals carry the warning icon and the editor's title; court and trop_long use
    // message_ok's defaults.
    case TexteImporte::Issue::illisible:
        message_ok(parent, message_erreur_ouverture, icone_message::avertissement, titre_erreur_ouverture);
        break;
    case TexteImporte::Issue::caractere_nul:
        message_ok(parent, message_caractere_nul, icone_message::avertissement, titre_erreur_ouverture);
        break;
    case TexteImporte::Issue::mal_code:
        message_ok(parent, message_mal_code, icone_message::avertissement, titre_erreur_ouverture);
        break;
    }
}

QString importer_texte(QWidget *parent, QString &dossier)
{
    // Set before the dialog opens so it is not used under whatever pointer the caller had set.
    pointeur_normal();
    // Qt's own dialog, the same on every desktop.
    QFileDialog dialogue(parent);
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setNameFilter(QStringLiteral("text files (*.txt)"));
    dialogue.setDirectory(dossier.isEmpty() ? QDir::homePath() : dossier);
    // On cancel or no selection, `dossier` is left as it was.
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    const QString chemin = dialogue.selectedFiles().constFirst();
    // Stored before the file is read, so even a refused file moves the next dialog to its folder.
    dossier = QFileInfo(chemin).absolutePath();
    const TexteImporte lu = lire_fichier_texte(chemin, BornesImport{});
    signaler_import(parent, lu);
    return lu.texte;
}
