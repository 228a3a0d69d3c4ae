/*
 * Configures and opens the workshop's page editor. options_edit_corpus turns off the title,
 * deletion, insertion, search, analysis and book change. creer_edit_corpus builds the editor as a
 * named dialog on the shown book and page. ouvrir_edit_corpus centres it and blocks until it is
 * closed.
 */
#include "edit_corpus.h"

#include "etat_gravon.h"
#include "ui/modal.h"
#include "ui/noms_controles.h"

ecran_pages::Options options_edit_corpus()
{
    ecran_pages::Options o;
    o.legende = legende_edit_corpus;
    o.texte_sortie = QStringLiteral("Revenir à l'Ouvrane");
    o.texte_ajout = QStringLiteral("ajouter 1 page à la fin du livre");
    o.titre = false;
    o.suppression = false;
    o.insertion = false;
    o.recherche = false;
    o.analyse = false;
    o.changement_livre = false;
    o.sortie_en_modification = false;
    o.sortie_ferme = true;
    o.sortie_haut = 5085;
    o.sortie_hauteur = 870;
    o.couleur_sortie = QColor(255, 128, 128);
    o.ajout_hauteur = 600;
    o.bulle_images = false;
    return o;
}

std::unique_ptr<ecran_pages> creer_edit_corpus(EtatGravon &etat, int page, QWidget *parent)
{
    auto editeur = std::make_unique<ecran_pages>(etat.dossier_appli, options_edit_corpus(), parent);
    nommer({{editeur.get(), "edit_corpus"}});
    // Qt::Dialog makes it a window of its own although it has a parent.
    editeur->setWindowFlag(Qt::Dialog);
    // The book the page view shows (the chooser's last accepted one), on its page.
    editeur->ouvrir_livre_a_la_page(etat.base_courante, page);
    return editeur;
}

void ouvrir_edit_corpus(EtatGravon &etat, int page, QWidget *parent)
{
    // The unique_ptr destroys the editor when this function returns, after the modal run has
    // ended.
    const std::unique_ptr<ecran_pages> editeur = creer_edit_corpus(etat, page, parent);
    centrer_sur_ecran(*editeur);
    montrer_modal(*editeur);
}
