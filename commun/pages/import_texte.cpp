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

void signaler_import(QWidget *parent, TexteImporte::Issue issue)
{
    switch (issue) {
    case TexteImporte::Issue::lu:
        break;
    case TexteImporte::Issue::court:
        message_ok(parent, message_texte_court);
        break;
    case TexteImporte::Issue::trop_long:
        message_ok(parent, message_texte_trop_long);
        break;
    case TexteImporte::Issue::illisible:
        message_ok(parent, message_erreur_ouverture, icone_message::avertissement, titre_erreur_ouverture);
        break;
    }
}

QString importer_texte(QWidget *parent, QString &dossier)
{
    pointeur_normal();
    // Qt's own dialog, the same on every desktop.
    QFileDialog dialogue(parent);
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setNameFilter(QStringLiteral("text files (*.txt)"));
    dialogue.setDirectory(dossier.isEmpty() ? QDir::homePath() : dossier);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    const QString chemin = dialogue.selectedFiles().constFirst();
    dossier = QFileInfo(chemin).absolutePath();
    const TexteImporte lu = lire_fichier_texte(chemin, BornesImport{});
    signaler_import(parent, lu.issue);
    return lu.texte;
}
