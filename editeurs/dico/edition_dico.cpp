/*
 * Keeps the dictionary editor's state: the open `Dictionnaire`, the sorted word list, the record
 * being shown or drafted (`fiche_`) and its copy taken when a modification starts (`sauvegarde_`).
 * The mode steps from consultation to ajout (`nouveau`, then `valider_ajout` or `annuler_ajout`)
 * or to modification (`modifier`, then `valider_`, `garder_` or `annuler_modification`); most
 * actions refuse with `rien` outside their mode. A failed write is explained by `dico_.conflit()`:
 * another program changed or deleted the word, and `mot_en_cause_` names it for `situation`. Every
 * list change is emitted with its index, so a view can follow it.
 */
#include "edition_dico.h"

#include "listemot.h"

#include "base/image_enregistrement.h"

#include <QFileInfo>

namespace {

// A word of blanks only is no word either.
bool mot_vide(const QString &mot)
{
    return mot.trimmed().isEmpty();
}

} // namespace

bool EditionDico::ouvrir(const QString &dossier_appli)
{
    // Reset first, so that a failed opening leaves an empty list, a zero count and consultation
    // mode.
    liste_.vider();
    nbre_mots_ = 0;
    mode_ = ModeDico::consultation;
    fiche_ = sauvegarde_ = {};
    if (!dico_.ouvrir(dossier_appli))
        return false;
    // Only the words are read: the records hold pictures the list never shows.
    std::optional<QStringList> mots = dico_.mots();
    if (!mots) {
        dico_.fermer();
        return false;
    }
    // Records with an empty word are not listed. `nbre_mots_` comes from the dictionary, so it
    // still counts them.
    mots->removeAll(QString());
    liste_.remplir(std::move(*mots));
    nbre_mots_ = dico_.nombre();
    dico_.premier();
    lire_fiche();
    if (liste_.taille() > 0)
        choisir(liste_.entrees().constFirst());
    return true;
}

void EditionDico::lire_fiche()
{
    fiche_ = dico_.courant();
}

bool EditionDico::choisir(const QString &m)
{
    // Refused while editing, so that moving never replaces a draft.
    if (mode_ != ModeDico::consultation || !ouvert())
        return false;
    const bool trouve = dico_.choisir(m);
    lire_fiche();
    return trouve;
}

void EditionDico::saisir(const MotDico &f)
{
    if (mode_ == ModeDico::consultation)
        return;
    // For example, in ajout a view value of `mot_marque` "O" is dropped for the draft's own value.
    // In modification the view's `categorie` is dropped.
    const MotDico avant = fiche_;
    fiche_ = f;
    // Each mode edits its own fields only.
    if (mode_ == ModeDico::ajout)
        fiche_.mot_marque = avant.mot_marque;
    else
        fiche_.categorie = avant.categorie;
}

IssueDico EditionDico::ecrire_fiche(const MotDico &f, bool ecraser)
{
    if (dico_.modifier_courant(f, ecraser))
        return IssueDico::fait;
    switch (dico_.conflit()) {
    case Dictionnaire::Conflit::change:
        // The word as read when the modification began, not the one typed.
        mot_en_cause_ = sauvegarde_.mot;
        return IssueDico::change_ailleurs;
    case Dictionnaire::Conflit::introuvable:
        mot_en_cause_ = sauvegarde_.mot;
        return IssueDico::supprime_ailleurs;
    case Dictionnaire::Conflit::aucun:
        break;
    }
    return IssueDico::echec;
}

void EditionDico::oublier_fiche(const QString &m)
{
    retirer_du_liste(m);
    dico_.relire();
    nbre_mots_ = dico_.nombre();
    lire_fiche();
}

QString EditionDico::situation(IssueDico issue) const
{
    const QString fichier = QFileInfo(dico_.chemin()).fileName();
    if (issue == IssueDico::change_ailleurs)
        return QStringLiteral("Un autre programme a changé le mot « %1 » dans le fichier « %2 » depuis que vous "
                              "l'avez affiché : ce que vous avez tapé n'y a pas été enregistré.")
            .arg(mot_en_cause_, fichier);
    if (issue == IssueDico::supprime_ailleurs)
        return QStringLiteral("Un autre programme a supprimé le mot « %1 » du fichier « %2 ».")
            .arg(mot_en_cause_, fichier);
    return {};
}

void EditionDico::ajouter_au_liste(const QString &m)
{
    // An empty word never enters the list. The index returned by `inserer` lets the view insert at
    // the same row.
    if (m.isEmpty())
        return;
    const int i = liste_.inserer(m);
    emit entree_ajoutee(i, m);
}

void EditionDico::retirer_du_liste(const QString &m)
{
    const int i = liste_.retirer_un(m);
    // `retirer_un` gives a negative index when the word is absent, and then no signal is sent.
    if (i >= 0)
        emit entree_retiree(i);
}

void EditionDico::nouveau()
{
    if (mode_ != ModeDico::consultation || !ouvert())
        return;
    mode_ = ModeDico::ajout;
    fiche_ = {};
}

IssueDico EditionDico::valider_ajout()
{
    if (mode_ != ModeDico::ajout)
        return IssueDico::rien;
    if (mot_vide(fiche_.mot))
        return IssueDico::mot_vide;
    if (liste_.contient(fiche_.mot))
        return IssueDico::doublon;
    // Checked again by the write itself: another program may have added the
    // word since the list was read.
    bool existait = false;
    if (!dico_.ajouter_si_absent(fiche_, &existait)) {
        // The word was already in the table: it is listed and counted, and the mode stays ajout.
        if (!existait)
            return IssueDico::echec;
        ajouter_au_liste(fiche_.mot);
        ++nbre_mots_;
        return IssueDico::doublon;
    }
    ajouter_au_liste(fiche_.mot);
    ++nbre_mots_;
    mode_ = ModeDico::consultation;
    // The record current before "nouveau" is shown again.
    lire_fiche();
    return IssueDico::fait;
}

void EditionDico::annuler_ajout()
{
    if (mode_ != ModeDico::ajout)
        return;
    mode_ = ModeDico::consultation;
    // Moves to the last record before reading it.
    dico_.dernier();
    lire_fiche();
}

IssueDico EditionDico::modifier()
{
    if (mode_ != ModeDico::consultation || !dico_.a_courant())
        return IssueDico::rien;
    // Read again: what the modification starts from, and compares with when it is written.
    if (!dico_.relire_courant()) {
        // On `introuvable`, the word leaves the list and the view moves on.
        if (dico_.conflit() != Dictionnaire::Conflit::introuvable)
            return IssueDico::echec;
        mot_en_cause_ = fiche_.mot;
        oublier_fiche(fiche_.mot);
        return IssueDico::supprime_ailleurs;
    }
    lire_fiche();
    mode_ = ModeDico::modification;
    // The baseline kept for the whole modification: `fiche_a_ecrire`, `fin_modification` and the
    // undo paths compare against it.
    sauvegarde_ = fiche_;
    return IssueDico::fait;
}

MotDico EditionDico::fiche_a_ecrire(bool &doublon) const
{
    MotDico f = fiche_;
    // For example, `sauvegarde_.mot` "chat" typed as "chien" while "chien" is listed gives
    // `doublon`. Then "chat" and its determiner, icon and theme are written back.
    doublon = f.mot != sauvegarde_.mot && liste_.contient(f.mot);
    if (doublon) {
        // The old word and what goes with it come back; the mark stays as set.
        f.determinant = sauvegarde_.determinant;
        f.mot = sauvegarde_.mot;
        f.icone_integree = sauvegarde_.icone_integree;
        f.theme = sauvegarde_.theme;
    }
    return f;
}

IssueDico EditionDico::fin_modification(const MotDico &ecrite, bool doublon)
{
    // With `doublon` the word written is the saved one, so the list stays as it is.
    if (ecrite.mot != sauvegarde_.mot) {
        retirer_du_liste(sauvegarde_.mot);
        ajouter_au_liste(ecrite.mot);
    }
    mode_ = ModeDico::consultation;
    lire_fiche();
    return doublon ? IssueDico::doublon : IssueDico::fait;
}

IssueDico EditionDico::valider_modification()
{
    if (mode_ != ModeDico::modification)
        return IssueDico::rien;
    if (mot_vide(fiche_.mot))
        return IssueDico::mot_vide;
    bool doublon = false;
    const MotDico f = fiche_a_ecrire(doublon);
    const IssueDico ecrite = ecrire_fiche(f, false);
    // On refusal the mode stays modification, so that `garder_` or `annuler_modification` can
    // follow.
    return ecrite == IssueDico::fait ? fin_modification(f, doublon) : ecrite;
}

IssueDico EditionDico::garder_modification()
{
    if (mode_ != ModeDico::modification)
        return IssueDico::rien;
    bool doublon = false;
    const MotDico f = fiche_a_ecrire(doublon);
    const IssueDico ecrite = ecrire_fiche(f, true);
    if (ecrite == IssueDico::fait)
        return fin_modification(f, doublon);
    if (ecrite != IssueDico::supprime_ailleurs)
        return ecrite;
    // Gone: added back, unless another program has put the same word back meanwhile.
    bool existait = false;
    // Fails only when the word was neither written nor found there.
    if (!dico_.ajouter_si_absent(f, &existait) && !existait)
        return IssueDico::echec;
    retirer_du_liste(sauvegarde_.mot);
    // This avoids a second entry when the word is already listed.
    if (!liste_.contient(f.mot))
        ajouter_au_liste(f.mot);
    // Set before `choisir`, which refuses outside consultation.
    mode_ = ModeDico::consultation;
    dico_.relire();
    nbre_mots_ = dico_.nombre();
    choisir(f.mot);
    return doublon || existait ? IssueDico::doublon : IssueDico::fait;
}

void EditionDico::annuler_modification()
{
    if (mode_ != ModeDico::modification)
        return;
    mode_ = ModeDico::consultation;
    if (dico_.relire_courant()) {
        lire_fiche();
        // Another program may have changed the word: the list follows it.
        if (fiche_.mot != sauvegarde_.mot) {
            retirer_du_liste(sauvegarde_.mot);
            ajouter_au_liste(fiche_.mot);
        }
    } else if (dico_.conflit() == Dictionnaire::Conflit::introuvable) {
        oublier_fiche(sauvegarde_.mot);
    } else {
        // The reread failed for another reason, so the values read at the start are shown again.
        fiche_ = sauvegarde_;
    }
}

IssueDico EditionDico::supprimer()
{
    if (mode_ != ModeDico::consultation || !dico_.a_courant())
        return IssueDico::rien;
    // Taken before the delete, since `lire_fiche` then replaces `fiche_`.
    const QString m = fiche_.mot;
    if (!dico_.supprimer_courant()) {
        if (dico_.conflit() != Dictionnaire::Conflit::introuvable)
            return IssueDico::echec;
        // Deleted by another program already.
        oublier_fiche(m);
        return IssueDico::fait;
    }
    retirer_du_liste(m);
    // Counted again: words other programs added meanwhile are counted too.
    dico_.relire();
    nbre_mots_ = dico_.nombre();
    lire_fiche();
    return IssueDico::fait;
}

void EditionDico::basculer_marque()
{
    if (mode_ == ModeDico::modification)
        fiche_.mot_marque = fiche_.mot_marque == u"O" ? QStringLiteral("N") : QStringLiteral("O");
}

bool EditionDico::prendre_icone(const QByteArray &octets)
{
    // In consultation nothing is taken. Bytes that cannot be decoded as a picture are refused too.
    if (mode_ == ModeDico::consultation || decoder_image(octets).isNull())
        return false;
    fiche_.icone_integree = octets;
    return true;
}

IssueDico EditionDico::vider_icone()
{
    if (mode_ != ModeDico::consultation) {
        fiche_.icone_integree.clear();
        return IssueDico::fait;
    }
    // `rien` when there is no record, or its picture is already empty.
    if (!dico_.a_courant() || fiche_.icone_integree.isEmpty())
        return IssueDico::rien;
    if (!dico_.vider_image_courant())
        return IssueDico::echec;
    lire_fiche();
    return IssueDico::fait;
}

IssueDico EditionDico::raz()
{
    if (mode_ != ModeDico::consultation || !ouvert())
        return IssueDico::rien;
    // The last record of the table, one another program added included.
    if (!dico_.demarquer_tout())
        return IssueDico::echec;
    lire_fiche();
    return IssueDico::fait;
}

IssueDico EditionDico::importer(const QStringList &mots, int *ajoutes)
{
    // Zeroed first, so it reads 0 after `rien` or `echec` as well.
    if (ajoutes)
        *ajoutes = 0;
    if (mode_ != ModeDico::consultation || !ouvert())
        return IssueDico::rien;
    // Only words missing from the list are written.
    const QStringList nouveaux = mots_nouveaux(mots, liste_);
    // Each is checked again as it is written: another program may have
    // counted it into the dictionary since the list was read.
    QList<bool> faits;
    if (!nouveaux.isEmpty() && !dico_.ajouter_absents(nouveaux, &faits))
        return IssueDico::echec;
    int n = 0;
    for (qsizetype i = 0; i < nouveaux.size(); ++i) {
        // A word found in the table is listed all the same: it is there.
        ajouter_au_liste(nouveaux.at(i));
        // `faits` marks the words actually written. For example, with three new words of which the
        // table already held one, all three are listed and `n` is 2.
        n += faits.at(i);
    }
    nbre_mots_ += n;
    if (ajoutes)
        *ajoutes = n;
    return IssueDico::fait;
}
