#include "edition_dico.h"

#include "listemot.h"

#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/schemas.h"

#include <QFileInfo>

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

IssueDico EditionDico::ecrire_fiche(const FicheDico &f, bool ecraser)
{
    // categorie is left alone: a page update in another program may be
    // counting it meanwhile.
    const bool ok = jeu_.ecrire(mot, f.mot) && jeu_.ecrire(determinant, texte_ou_vide(f.determinant))
        && jeu_.ecrire(theme, texte_ou_vide(f.theme))
        && jeu_.ecrire(icone_integree, f.icone.isEmpty() ? QVariant() : QVariant(f.icone))
        && jeu_.ecrire(mot_marque, texte_ou_vide(f.marque)) && (ecraser ? jeu_.ecraser() : jeu_.mettre_a_jour());
    if (ok)
        return IssueDico::fait;
    const JeuEnregistrements::Conflit conflit = jeu_.conflit();
    jeu_.annuler();
    switch (conflit) {
    case JeuEnregistrements::Conflit::change:
        mot_en_cause_ = sauvegarde_.mot;
        return IssueDico::change_ailleurs;
    case JeuEnregistrements::Conflit::introuvable:
        mot_en_cause_ = sauvegarde_.mot;
        return IssueDico::supprime_ailleurs;
    case JeuEnregistrements::Conflit::aucun:
        break;
    }
    return IssueDico::echec;
}

void EditionDico::oublier_fiche(const QString &m)
{
    retirer_du_liste(m);
    jeu_.rafraichir();
    nbre_mots_ = jeu_.nombre();
    lire_fiche();
}

QString EditionDico::situation(IssueDico issue) const
{
    const QString fichier = QFileInfo(jeu_.chemin()).fileName();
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

IssueDico EditionDico::modifier()
{
    if (mode_ != ModeDico::consultation || !jeu_.cle_courante())
        return IssueDico::rien;
    // Read again: what the modification starts from, and compares with when it is written.
    if (!jeu_.lire_courant()) {
        if (jeu_.conflit() != JeuEnregistrements::Conflit::introuvable)
            return IssueDico::echec;
        mot_en_cause_ = fiche_.mot;
        oublier_fiche(fiche_.mot);
        return IssueDico::supprime_ailleurs;
    }
    lire_fiche();
    mode_ = ModeDico::modification;
    sauvegarde_ = fiche_;
    return IssueDico::fait;
}

FicheDico EditionDico::fiche_a_ecrire(bool &doublon) const
{
    FicheDico f = fiche_;
    doublon = f.mot != sauvegarde_.mot && liste_.contient(f.mot);
    if (doublon) {
        // The old word and what goes with it come back; the mark stays as set.
        f.determinant = sauvegarde_.determinant;
        f.mot = sauvegarde_.mot;
        f.icone = sauvegarde_.icone;
        f.theme = sauvegarde_.theme;
    }
    return f;
}

IssueDico EditionDico::fin_modification(const FicheDico &ecrite, bool doublon)
{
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
    const FicheDico f = fiche_a_ecrire(doublon);
    const IssueDico ecrite = ecrire_fiche(f, false);
    return ecrite == IssueDico::fait ? fin_modification(f, doublon) : ecrite;
}

IssueDico EditionDico::garder_modification()
{
    if (mode_ != ModeDico::modification)
        return IssueDico::rien;
    bool doublon = false;
    const FicheDico f = fiche_a_ecrire(doublon);
    const IssueDico ecrite = ecrire_fiche(f, true);
    if (ecrite == IssueDico::fait)
        return fin_modification(f, doublon);
    if (ecrite != IssueDico::supprime_ailleurs)
        return ecrite;
    // Gone: added back, unless another program has put the same word back meanwhile.
    QList<QPair<QString, QVariant>> valeurs = valeurs_ajout(f);
    valeurs.append({mot_marque, texte_ou_vide(f.marque)});
    bool existait = false;
    if (!jeu_.ajouter_si_absent(valeurs, Critere::identique(mot, f.mot), &existait) && !existait)
        return IssueDico::echec;
    retirer_du_liste(sauvegarde_.mot);
    if (!liste_.contient(f.mot))
        ajouter_au_liste(f.mot);
    mode_ = ModeDico::consultation;
    jeu_.rafraichir();
    nbre_mots_ = jeu_.nombre();
    choisir(f.mot);
    return doublon || existait ? IssueDico::doublon : IssueDico::fait;
}

void EditionDico::annuler_modification()
{
    if (mode_ != ModeDico::modification)
        return;
    mode_ = ModeDico::consultation;
    jeu_.annuler();
    if (jeu_.lire_courant()) {
        lire_fiche();
        // Another program may have changed the word: the list follows it.
        if (fiche_.mot != sauvegarde_.mot) {
            retirer_du_liste(sauvegarde_.mot);
            ajouter_au_liste(fiche_.mot);
        }
    } else if (jeu_.conflit() == JeuEnregistrements::Conflit::introuvable) {
        oublier_fiche(sauvegarde_.mot);
    } else {
        fiche_ = sauvegarde_;
    }
}

IssueDico EditionDico::supprimer()
{
    if (mode_ != ModeDico::consultation || !jeu_.cle_courante())
        return IssueDico::rien;
    const QString m = fiche_.mot;
    if (!jeu_.supprimer()) {
        if (jeu_.conflit() != JeuEnregistrements::Conflit::introuvable)
            return IssueDico::echec;
        // Deleted by another program already.
        oublier_fiche(m);
        return IssueDico::fait;
    }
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
    // The last record of the table, one another program added included.
    jeu_.relire_si_change();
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
