/*
 * Shows a dialog over the page screen for choosing a book among the files of etat_.dossier_appli,
 * starting a new one, deleting the chosen one or leaving the editor. Choosing writes
 * etat_.livre_choisi and Label1 and shows Label1 with its two buttons. voir emits livre_choisi
 * with the label's text. Quitter sets etat_.fin and emits quitter. Both set sortie_ before
 * close(), since closeEvent refuses any other close. nouveau and supprimer report through message
 * boxes and reload the list once the folder has changed.
 */
#include "changer_corpus.h"

#include "regles_livres.h"
#include "base/liste_livres.h"
#include "ui/controles_places.h"
#include "ui/liste_sans_choix.h"
#include "ui/sortie.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/noms_controles.h"
#include "ui/polices.h"
#include "ui/ordre_tabulation.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The prompt given to boite_saisie; the answer goes unchanged to creer_livre_titre.
const QString changer_corpus::invite_titre = QStringLiteral(
    "INDIQUEZ LE TITRE DU LIVRE\n"
    "  Ne mettez pas l'extension <.bib>\n"
    "  Vous pouvez indiquer l'auteur entre parenthèses\n"
    "EXEMPLE:\n"
    "  Le chat vert (Tavelin)");

// Asked before any deletion; only a yes lets supprimer go on.
const QString changer_corpus::question_suppression = QStringLiteral(
    "ATTENTION! Si vous êtes EN RESEAU, les suppressions ne doivent être effectuées que par une personne, "
    "à partir d'un seul poste! Êtes-vous sûr de vouloir le supprimer?\n"
    "Si quelqu'un d'autre l'utilise, sa machine sera bloquée!");

changer_corpus::changer_corpus(EtatCorpus &etat, QWidget &ecran, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), etat_(etat)
{
    tabulation_en_lecture(*this);
    setObjectName(QStringLiteral("changer_corpus"));
    setAutoFillBackground(true);
    setFont(police_sans_serif(8.25));
    // Over the page screen, all but its title bar: its client area.
    setGeometry(ecran.geometry());

    // One style shared by both instruction labels.
    const Allure consigne{.police = police(police_comic, 12), .couleur = Qt::blue};
    auto *Label2 = nouvelle_etiquette(this, QStringLiteral("Choisir un livre parmi ceux qui sont disponibles"),
                                      px_rect(330, 2070, 6435, 405), consigne);
    File1 = new QListWidget(this);
    File1->setFont(police(police_comic, 11.25));
    File1->setGeometry(px_rect(300, 2595, 5490, 1890));
    auto *Label3 = nouvelle_etiquette(this, QStringLiteral("ou cliquer sur nouveau pour en commencer un nouveau"),
                                      px_rect(300, 4545, 6105, 375), consigne);
    auto *Command2 = nouveau_bouton(this, QStringLiteral("nouveau livre"), px_rect(285, 5055, 2805, 465));
    auto *Command3 = nouveau_bouton(this, QStringLiteral("Quitter Editeur"), px_rect(6240, 5580, 1440, 570),
                                    {.police = police_sans_serif(8.25, true)});
    // The chosen book's file name.
    Label1 = nouvelle_etiquette(this, {}, px_rect(330, 990, 4710, 975),
                                {.police = police(police_comic, 11.25, true), .fond = Qt::white, .retour_ligne = true});
    // Label1, Command1 and suppr_livre stay hidden until a book is chosen; see the end of the
    // constructor.
    Command1 = nouveau_bouton(this, QStringLiteral("voir ce livre"), px_rect(5145, 990, 2190, 465));
    suppr_livre = nouveau_bouton(this, QStringLiteral("supprimer ce livre"), px_rect(5145, 1515, 2190, 465));
    nommer({{Label2, "Label2"}, {File1, "File1"}, {Label3, "Label3"}, {Command2, "Command2"}, {Command3, "Command3"},
            {Label1, "Label1"}, {Command1, "Command1"}, {suppr_livre, "suppr_livre"}});

    // A click chooses a book; Enter chooses the highlighted one and shows it.
    choisir_au_clic_ou_entree(File1, [this](const QString &fichier) { choisir(fichier); });
    // Enter both chooses the row and calls voir, so the dialog closes with that book.
    valider_par_entree(File1, [this](int ligne) {
        choisir(File1->item(ligne)->text());
        voir();
    });
    File1->setFocus();  // the keys go to the list from the start
    connect(Command1, &QPushButton::clicked, this, &changer_corpus::voir);
    connect(Command2, &QPushButton::clicked, this, &changer_corpus::nouveau);
    connect(suppr_livre, &QPushButton::clicked, this, &changer_corpus::supprimer);
    // sortie_ is set before close() so that closeEvent accepts this close.
    connect(Command3, &QPushButton::clicked, this, [this] {
        etat_.fin = true;
        sortie_ = true;
        emit quitter();
        close();
    });

    lister();
    // Nothing is chosen yet, so the chosen-book label and its buttons start hidden.
    montrer_choix(false);
}

void changer_corpus::closeEvent(QCloseEvent *e)
{
    // Only its own buttons leave it.
    if (sortie_)
        QWidget::closeEvent(e);
    else
        e->ignore();
}

void changer_corpus::lister()
{
    // Reloads the whole list; called at start, after a creation and after a deletion.
    remplir_sans_choix(File1, fichiers_livres(etat_.dossier_appli));
}

void changer_corpus::montrer_choix(bool oui)
{
    Label1->setVisible(oui);
    Command1->setVisible(oui);
    suppr_livre->setVisible(oui);
}

void changer_corpus::choisir(const QString &fichier)
{
    // Both are set because voir reads the label while supprimer reads etat_.livre_choisi.
    etat_.livre_choisi = fichier;
    Label1->setText(fichier);
    montrer_choix(true);
}

void changer_corpus::voir()
{
    // Label1 starts empty, so voir before any choice only shows the message and the dialog stays.
    if (Label1->text().isEmpty()) {
        message_ok(this, QStringLiteral("Il faut un livre!"));
        return;
    }
    // The name goes out before sortie_ is set and the dialog closes.
    emit livre_choisi(Label1->text());
    sortie_ = true;
    close();
}

void changer_corpus::nouveau()
{
    const QString titre = boite_saisie(this, invite_titre);
    // The message is shown whenever there is one, whether or not the book was created; the list is
    // reloaded only on creation.
    const CreationLivre r = creer_livre_titre(etat_.dossier_appli, titre);
    if (!r.message.isEmpty())
        message_ok(this, r.message);
    if (r.cree)
        lister();
}

void changer_corpus::supprimer()
{
    if (!message_oui_non(this, question_suppression, icone_message::avertissement))
        return;
    const QString message = supprimer_livre_choisi(etat_.dossier_appli, etat_.livre_choisi);
    // A non-empty message is shown, and the list and the choice are left as they were.
    if (!message.isEmpty()) {
        message_ok(this, message);
        return;
    }
    // After a deletion the list is reread and the chosen-book controls are hidden again.
    lister();
    montrer_choix(false);
}
