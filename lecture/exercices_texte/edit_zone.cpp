/*
 * Provides a hidden green frame for editing a word-list file of the "eleves" folder. `ouvrir` must
 * come first: it shows and raises the frame, records `nom_` for the later save, and loads the
 * file's text with CRLF turned into LF, or else clears the box and warns. `enregistrer_liste`
 * checks the text, asks the teacher password and writes the file, and it hides the frame only when
 * the write succeeds. `sortir` hides the frame without writing, and both paths emit
 * `choix_a_montrer`.
 */
#include "edit_zone.h"

#include "exercices_texte/liste_mots.h"
#include "noyau/etat_sorbel.h"
#include "noyau/fichiers_eleves.h"
#include "noyau/mots_connus.h"
#include "ui/controles_places.h"
#include "ui/bouton_image.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/motpasse.h"
#include "ui/noms_controles.h"
#include "ui/polices.h"
#include "ui/zone_texte.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

edit_zone::edit_zone(EtatSorbel &etat, QWidget *parent)
    : QFrame(parent), etat_(etat)
{
    setGeometry(px_rect(795, 1725, 8595, 4605));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(173, 255, 173));
    setPalette(p);

    // One `Allure` serves all the notes; line wrapping is switched on only after `Label1`, so
    // `Label1` stays on one line while `Label2` to `Label4` wrap.
    Allure aide;   // the editor's notes
    aide.police = police(police_comic, 8.25);
    Label1 = nouvelle_etiquette(this, invite_editeur_liste, px_rect(360, 105, 7860, 270), aide);
    aide.retour_ligne = true;
    edit_liste = new zone_texte(this);
    edit_liste->setGeometry(px_rect(315, 465, 3990, 3420));
    edit_liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With no wrapping, each list entry stays on one visual line, as it does in the file.
    edit_liste->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A button's own text never wraps: its caption is a label laid over it.
    sauver_liste = new QPushButton(this);
    sauver_liste->setGeometry(px_rect(5010, 450, 3360, 630));
    Allure centre;
    centre.alignement = Qt::AlignCenter;
    centre.retour_ligne = true;
    QLabel *legende = nouvelle_etiquette(sauver_liste, QStringLiteral("remplacer le contenu du fichier par la liste affichée"),
                                         QRect(), centre);
    // Clicks pass through the caption to the button beneath it.
    legende->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QVBoxLayout(sauver_liste))->addWidget(legende);
    // The button has no text of its own, so its accessible name is taken from the caption.
    sauver_liste->setAccessibleName(legende->text());
    QPalette rose = sauver_liste->palette();
    rose.setColor(QPalette::Button, QColor(255, 128, 128));
    sauver_liste->setPalette(rose);
    sauver_liste->setAutoFillBackground(true);
    Label2 = nouvelle_etiquette(this,
                                QStringLiteral("Tant que vous ne sauvez pas la liste affichée, le fichier des mots, "
                                               "n'est pas modifié!"),
                                px_rect(5025, 1110, 3195, 810), aide);
    Label3 = nouvelle_etiquette(this,
                                QStringLiteral("Il faut respecter la structure de base du fichier: deux mots par ligne "
                                               "séparés obligatoirement par un espace, pas de ponctuation! Minimum 8 "
                                               "mots, maximum 40!"),
                                px_rect(5025, 2115, 2910, 1410), aide);
    Command5 = new QPushButton(QStringLiteral("vider la liste affichée"), this);
    Command5->setGeometry(px_rect(315, 3975, 2235, 390));
    Label4 = nouvelle_etiquette(this, QStringLiteral("pour sortir sans modification  --- >"),
                                px_rect(5070, 3990, 2775, 270), aide);
    Image7 = new bouton_image(this, QStringLiteral("fleche_retour"), QString(), 30);
    Image7->placer(7935, 3930, 480, 480);
    nommer({{this, "edit_zone"}, {Label1, "Label1"}, {edit_liste, "edit_liste"}, {sauver_liste, "sauver_liste"},
            {Label2, "Label2"}, {Label3, "Label3"}, {Command5, "Command5"}, {Label4, "Label4"}, {Image7, "Image7"}});

    connect(sauver_liste, &QPushButton::clicked, this, &edit_zone::enregistrer_liste);
    connect(Command5, &QPushButton::clicked, this, &edit_zone::vider);
    connect(Image7, &bouton_image::clique, this, &edit_zone::sortir);
    hide();
}

void edit_zone::ouvrir(const QString &nom, bool liste_eleve)
{
    // The frame is shown and raised before loading, so the warning below appears over it.
    show();
    raise();
    nom_ = nom;
    Label1->setText(invite_editeur_liste + nom);
    // An empty `lecture.texte` means no text could be read for `nom`.
    const LectureFichier lecture = lire_fichier_eleves(etat_.dossier_appli, nom);
    if (lecture.texte) {
        edit_liste->setPlainText(texte_pour_editeur(*lecture.texte));
        return;
    }
    // No file yet: the teacher types a new list here.
    edit_liste->clear();
    message_ok(this, message_editeur_sans_fichier(nom, liste_eleve), icone_message::avertissement,
               titre_avertissement_liste);
}

void edit_zone::enregistrer_liste()
{
    // This is emitted before any check, so the choice frame reappears even when the save is
    // refused.
    emit choix_a_montrer();
    const QString texte = edit_liste->toPlainText();
    // The checks run in a fixed order: empty, too short, then password, then the write. For
    // example, text with seven line feeds is refused as too short before any password is asked.
    switch (verifier_liste_editee(texte)) {
    case VerdictListe::vide:
        message_ok(this, message_liste_vide);
        return;
    case VerdictListe::trop_courte:
        message_ok(this, message_liste_trop_courte);
        return;
    case VerdictListe::acceptee:
        break;
    }
    if (!demander_mot_de_passe(etat_, this)) {
        message_mot_de_passe_incorrect(this);
        return;
    }
    // `texte_liste_a_ecrire` adds a final line feed before the write.
    const QString erreur = ecrire_liste_mots(etat_.dossier_appli, nom_, texte_liste_a_ecrire(texte));
    if (!erreur.isEmpty()) {
        // Nothing lost: the text stays here to save again once the cause is mended.
        message_ok(this, message_erreur_mots_connus(erreur));
        return;
    }
    // Hiding happens only after a successful write; `nom_` is kept until the next `ouvrir`.
    hide();
}

void edit_zone::vider()
{
    edit_liste->clear();
}

void edit_zone::sortir()
{
    hide();
    // The file is left unchanged here.
    emit choix_a_montrer();
}
