#include "edition_dico.h"

#include "listemot.h"

#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/schemas.h"

using namespace champs_dico;

namespace {

QVariant texte_ou_vide(const QString &texte)
{
    return texte.isEmpty() ? QVariant() : QVariant(texte);
}

// A word of blanks only is no word either.
bool mot_vide(const QString &mot)
{
    return mot.trimmed().isEmpty();
}

} // namespace

bool EditionDico::ouvrir(const QString &dossier_appli)
{
    liste_.vider();
    nbre_mots_ = 0;
    mode_ = ModeDico::consultation;
    fiche_ = sauvegarde_ = {};
    if (!ouvrir_dico(jeu_, dossier_appli))
        return false;
    // Only the words are read: the records hold pictures the list never shows.
    std::optional<QStringList> mots = lister_mots(jeu_, Critere::et({}));
    if (!mots) {
        jeu_.fermer();
        return false;
    }
    mots->removeAll(QString());
    liste_.remplir(std::move(*mots));
    nbre_mots_ = jeu_.nombre();
    jeu_.premier();
    lire_fiche();
    if (liste_.taille() > 0)
        choisir(liste_.entrees().constFirst());
    return true;
}

void EditionDico::lire_fiche()
{
    fiche_ = {};
    if (!jeu_.cle_courante())
        return;
    fiche_.determinant = jeu_.valeur(determinant).toString();
    fiche_.mot = jeu_.valeur(mot).toString();
    fiche_.theme = jeu_.valeur(theme).toString();
    const QVariant c = jeu_.valeur(categorie);
    if (c.isValid())
        fiche_.categorie = QString::number(c.toLongLong());
    const QVariant i = jeu_.valeur(icone_integree);
    if (i.typeId() == QMetaType::QByteArray)
        fiche_.icone = i.toByteArray();
    fiche_.marque = jeu_.valeur(mot_marque).toString();
}

bool EditionDico::choisir(const QString &m)
{
    if (mode_ != ModeDico::consultation || !ouvert())
        return false;
    // The find ignores letter case: walk on to the record written exactly so.
    const std::optional<qint64> avant = jeu_.cle_courante();
    const Critere critere = critere_mot(m);
    bool trouve = jeu_.trouver_premier(critere);
    while (trouve && jeu_.valeur(mot).toString() != m)
        trouve = jeu_.trouver_suivant(critere);
    if (!trouve && avant && jeu_.cle_courante() != avant)
        jeu_.aller_a_cle(*avant);
    lire_fiche();
    return trouve;
}

void EditionDico::saisir(const FicheDico &f)
{
    if (mode_ == ModeDico::consultation)
        return;
    const FicheDico avant = fiche_;
    fiche_ = f;
    // Each mode edits its own fields only.
    if (mode_ == ModeDico::ajout)
        fiche_.marque = avant.marque;
    else
        fiche_.categorie = avant.categorie;
}

QList<QPair<QString, QVariant>> EditionDico::valeurs_ajout(const FicheDico &f)
{
    return {{mot, f.mot},
            {determinant, texte_ou_vide(f.determinant)},
            {theme, texte_ou_vide(f.theme)},
            {icone_integree, f.icone.isEmpty() ? QVariant() : QVariant(f.icone)},
            {categorie, f.categorie.isEmpty() ? QVariant() : QVariant(f.categorie.toLongLong())}};
}

bool EditionDico::modifier_fiche(const FicheDico &f)
{
    // categorie is left alone: a page update in another program may be
    // counting it meanwhile.
    const bool ok = jeu_.ecrire(mot, f.mot) && jeu_.ecrire(determinant, texte_ou_vide(f.determinant))
        && jeu_.ecrire(theme, texte_ou_vide(f.theme))
        && jeu_.ecrire(icone_integree, f.icone.isEmpty() ? QVariant() : QVariant(f.icone))
        && jeu_.ecrire(mot_marque, texte_ou_vide(f.marque)) && jeu_.mettre_a_jour();
    if (!ok)
        jeu_.annuler();
    return ok;
}

void EditionDico::ajouter_au_liste(const QString &m)
{
    if (m.isEmpty())
        return;
    const int i = liste_.inserer(m);
    emit entree_ajoutee(i, m);
}

void EditionDico::retirer_du_liste(const QString &m)
{
    const int i = liste_.retirer_un(m);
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
    if (!jeu_.ajouter_si_absent(valeurs_ajout(fiche_), Critere::identique(mot, fiche_.mot), &existait)) {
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
    jeu_.dernier();
    lire_fiche();
}

bool EditionDico::modifier()
{
    if (mode_ != ModeDico::consultation || !jeu_.cle_courante())
        return false;
    lire_fiche();
    mode_ = ModeDico::modification;
    sauvegarde_ = fiche_;
    return true;
}

IssueDico EditionDico::valider_modification()
{
    if (mode_ != ModeDico::modification)
        return IssueDico::rien;
    FicheDico f = fiche_;
    if (mot_vide(f.mot))
        return IssueDico::mot_vide;
    const bool change = f.mot != sauvegarde_.mot;
    const bool doublon = change && liste_.contient(f.mot);
    if (doublon) {
        // The old word and what goes with it come back; the mark stays as set.
        f.determinant = sauvegarde_.determinant;
        f.mot = sauvegarde_.mot;
        f.icone = sauvegarde_.icone;
        f.theme = sauvegarde_.theme;
    }
    if (!modifier_fiche(f))
        return IssueDico::echec;
    if (change && !doublon) {
        retirer_du_liste(sauvegarde_.mot);
        ajouter_au_liste(f.mot);
    }
    mode_ = ModeDico::consultation;
    lire_fiche();
    return doublon ? IssueDico::doublon : IssueDico::fait;
}

void EditionDico::annuler_modification()
{
    if (mode_ != ModeDico::modification)
        return;
    fiche_ = sauvegarde_;
    mode_ = ModeDico::consultation;
}

IssueDico EditionDico::supprimer()
{
    if (mode_ != ModeDico::consultation || !jeu_.cle_courante())
        return IssueDico::rien;
    const QString m = jeu_.valeur(mot).toString();
    if (!jeu_.supprimer())
        return IssueDico::echec;
    retirer_du_liste(m);
    // Counted again: words other programs added meanwhile are counted too.
    jeu_.rafraichir();
    nbre_mots_ = jeu_.nombre();
    lire_fiche();
    return IssueDico::fait;
}

void EditionDico::basculer_marque()
{
    if (mode_ == ModeDico::modification)
        fiche_.marque = fiche_.marque == u"O" ? QStringLiteral("N") : QStringLiteral("O");
}

bool EditionDico::prendre_icone(const QByteArray &octets)
{
    if (mode_ == ModeDico::consultation || decoder_image(octets).isNull())
        return false;
    fiche_.icone = octets;
    return true;
}

IssueDico EditionDico::vider_icone()
{
    if (mode_ != ModeDico::consultation) {
        fiche_.icone.clear();
        return IssueDico::fait;
    }
    if (!jeu_.cle_courante() || fiche_.icone.isEmpty())
        return IssueDico::rien;
    if (!jeu_.ecrire(icone_integree, QVariant()) || !jeu_.mettre_a_jour()) {
        jeu_.annuler();
        return IssueDico::echec;
    }
    lire_fiche();
    return IssueDico::fait;
}

IssueDico EditionDico::raz()
{
    if (mode_ != ModeDico::consultation || !ouvert())
        return IssueDico::rien;
    if (!jeu_.ecrire_partout(mot_marque, QStringLiteral("N")))
        return IssueDico::echec;
    jeu_.dernier();
    lire_fiche();
    return IssueDico::fait;
}

IssueDico EditionDico::importer(const QStringList &mots, int *ajoutes)
{
    if (ajoutes)
        *ajoutes = 0;
    if (mode_ != ModeDico::consultation || !ouvert())
        return IssueDico::rien;
    const QStringList nouveaux = mots_nouveaux(mots, liste_);
    // Each is checked again as it is written: another program may have
    // counted it into the dictionary since the list was read.
    QList<QList<QPair<QString, QVariant>>> lignes;
    QList<Critere> doublons;
    for (const QString &m : nouveaux) {
        lignes.append({{mot, m}});
        doublons << Critere::identique(mot, m);
    }
    QList<bool> faits;
    if (!lignes.isEmpty() && !jeu_.ajouter_lot_si_absents(lignes, doublons, &faits))
        return IssueDico::echec;
    int n = 0;
    for (qsizetype i = 0; i < nouveaux.size(); ++i) {
        // A word found in the table is listed all the same: it is there.
        ajouter_au_liste(nouveaux.at(i));
        n += faits.at(i);
    }
    nbre_mots_ += n;
    if (ajoutes)
        *ajoutes = n;
    return IssueDico::fait;
}
