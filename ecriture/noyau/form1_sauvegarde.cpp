// Saving the pupil's text as a new page of a book the teacher picks.

#include "form1.h"

#include "pages_gravon.h"
#include "sauvegarde_texte.h"
#include "selec_corpus.h"
#include "pages/ecran_pages.h"
#include "pages/mise_a_jour_dico.h"
#include "texte/decoupage.h"
#include "texte_eleve/panneau_texte_eleve.h"
#include "ui/messages.h"
#include "ui/motpasse.h"

#include <QLabel>

namespace gravon {

void Form1::enregistrer_texte_eleve()
{
    const QString texte = texte_a_sauver(legendes_eleve());
    if (texte.isEmpty())
        return;
    // The reading workshop would take a stored "#" for a paragraph mark.
    if (texte.contains(QLatin1Char('#'))) {
        message_ok(this, ecran_pages::message_diese);
        return;
    }
    if (!demander_mot_de_passe(etat_, this, variante_mot_de_passe::ecriture)) {
        message_ok(this, QStringLiteral("Incorrect!"));
        return;
    }
    // The accepted book is open on its first page.
    if (!selec_corpus_->choisir(but_choix::ajouter))
        return;
    sauver_texte_eleve();
}

void Form1::sauver_texte_eleve()
{
    const QString texte = texte_a_sauver(legendes_eleve());
    if (texte.isEmpty())
        return;
    if (!stocker_page(texte)) {
        // The chosen book stays open on its first page; the pupil keeps the text.
        message_ok(this, ecran_pages::message_echec_ecriture, icone_message::avertissement);
        return;
    }
    // Asked while the chooser's first page is still shown.
    if (message_oui_non(this, question_mots_du_texte, icone_message::avertissement))
        mettre_a_jour_dico(this, etat_.dossier_appli, liste_mots_);
    montrer_page_ajoutee();
    vider_texte_eleve();
}

bool Form1::stocker_page(const QString &texte)
{
    if (!ajouter_page(livre_, texte))
        return false;
    texte_ = livre_.texte();
    nom_image_ = livre_.image();
    liste_mots_ = decouper_texte(texte_, ModeFinDeLigne::ecriture);
    return true;
}

QStringList Form1::legendes_eleve() const
{
    if (branchements_.legendes_eleve)
        return branchements_.legendes_eleve();
    return texte_de_l_eleve ? texte_de_l_eleve->texte().legendes() : QStringList();
}

void Form1::vider_texte_eleve()
{
    if (branchements_.vider_texte_eleve)
        branchements_.vider_texte_eleve();
    else if (texte_de_l_eleve)
        texte_de_l_eleve->vider();
}

void Form1::montrer_page_ajoutee()
{
    // The new page's own picture state (it has none) before its words.
    effacer_mots();
    afficher_image();
    afficher_mots();
    montrer_indicateur();
    nbre_enr->setText(QString::number(livre_.nb_pages()));
}

} // namespace gravon
