/*
 * Holds the editor's headings and the words of one heading in memory and writes them back whole
 * through the list file helpers. charger() reads the headings. choisir_intitule first writes the
 * previous heading's words when they changed, then reads the new heading's words. Two flags record
 * pending changes, and fermer writes whichever of them is set. Heading numbers start at 1 and word
 * positions at 0.
 */
#include "edition_listes.h"

#include "listes_personnelles.h"

#include "texte/fichier_texte.h"

#include <QDir>

EditionListes::EditionListes(const QString &dossier_appli) : dossier_(dossier_appli) {}

void EditionListes::charger()
{
    // A missing or unreadable headings file gives no headings.
    intitules_ = lire_entrees(QDir(dossier_).filePath(nom_fichier_intitules), -1).value_or(QStringList());
    mots_.clear();
    choisi_ = 0;
    intitules_modifies_ = false;
    mots_modifies_ = false;
}

QString EditionListes::nom_liste() const
{
    return choisi_ > 0 ? fichier_liste(choisi_) : QString();
}

bool EditionListes::choisir_intitule(int k, QString *erreur)
{
    // The write happens only when the words changed. The flag is cleared whatever the result, so
    // the new heading's words start unchanged.
    const bool ecrit = !mots_modifies_ || mettre_a_jour(erreur);
    mots_modifies_ = false;
    choisi_ = k;
    mots_.clear();
    const QStringList lignes = lire_entrees(QDir(dossier_).filePath(nom_liste()), -1).value_or(QStringList());
    for (const QString &l : lignes)
        mots_ << u' ' + l + u' ';
    return ecrit;
}

bool EditionListes::ajouter_intitule(const QString &texte, QString *erreur)
{
    if (texte.isEmpty())
        return true;
    intitules_ << texte;
    intitules_modifies_ = true;
    // The file is named after the new count: with 3 headings, adding one creates liste4.txt.
    return ecrire_liste_lignes(QDir(dossier_).filePath(fichier_liste(int(intitules_.size()))), {}, erreur);
}

void EditionListes::modifier_intitule(int k, const QString &texte)
{
    if (texte.isEmpty() || k < 1 || k > intitules_.size())
        return;
    intitules_[k - 1] = texte;
    intitules_modifies_ = true;
}

void EditionListes::supprimer_intitule(int k)
{
    if (!suppression_permise(k))
        return;
    // suppression_permise has made sure that k is the last heading, so removing the last entry
    // removes heading k.
    intitules_.removeLast();
    intitules_modifies_ = true;
}

void EditionListes::cliquer_mot(int i)
{
    // Any valid position marks the words changed, even when nothing was edited.
    if (i >= 0 && i < mots_.size())
        mots_modifies_ = true;
}

void EditionListes::ajouter_mot(const QString &texte)
{
    if (texte.isEmpty())
        return;
    // Typed words get only a leading space, unlike words read from a file.
    mots_ << u' ' + texte;
    mots_modifies_ = true;
}

void EditionListes::modifier_mot(int i, const QString &texte)
{
    if (texte.isEmpty() || i < 0 || i >= mots_.size())
        return;
    mots_[i] = u' ' + texte;
    mots_modifies_ = true;
}

void EditionListes::supprimer_mot(int i)
{
    if (i < 0 || i >= mots_.size())
        return;
    mots_.removeAt(i);
    mots_modifies_ = true;
}

void EditionListes::vider_mots()
{
    mots_.clear();
    mots_modifies_ = true;
}

bool EditionListes::mettre_a_jour(QString *erreur)
{
    // choisi_ stays 0 until the first heading click.
    if (choisi_ < 1) {
        if (erreur)
            *erreur = QStringLiteral("Aucun intitulé n'est choisi.");
        return false;
    }
    return ecrire_mots_liste(QDir(dossier_).filePath(nom_liste()), mots_, erreur);
}

bool EditionListes::fermer(QStringList *erreurs)
{
    bool reussi = true;
    QString erreur;
    // The headings are written before the words. Both writes share one error string, and each
    // message is copied into the list right after its own failure.
    if (intitules_modifies_ && !ecrire_intitules(dossier_, intitules_, &erreur)) {
        reussi = false;
        if (erreurs)
            *erreurs << erreur;
    }
    if (mots_modifies_ && !mettre_a_jour(&erreur)) {
        reussi = false;
        if (erreurs)
            *erreurs << erreur;
    }
    return reussi;
}
