/*
 * Keeps a sorted word list and a count per exact text side by side. remplir sorts and recounts,
 * and inserer puts a word at its binary-searched place. retirer_un and indice check the count
 * before searching, so every change must update both structures together.
 */
#include "liste_mots.h"

#include "texte/tri.h"

void ListeMots::remplir(QStringList mots)
{
    trier_liste(mots);
    entrees_ = std::move(mots);
    comptes_.clear();
    comptes_.reserve(entrees_.size());
    for (const QString &m : std::as_const(entrees_))
        ++comptes_[m];
}

void ListeMots::vider()
{
    entrees_.clear();
    comptes_.clear();
}

int ListeMots::borne_inferieure(const QString &mot) const
{
    int debut = 0, fin = int(entrees_.size());
    while (debut < fin) {
        const int milieu = (debut + fin) / 2;
        // A standard lower bound. Example: with entries a, b, b, c and mot b, milieu takes 2, 1,
        // then 0, and the result is 1, the first b.
        if (comparer_pour_liste(entrees_.at(milieu), mot) < 0)
            debut = milieu + 1;
        else
            fin = milieu;
    }
    return debut;
}

int ListeMots::inserer(const QString &mot)
{
    const int i = borne_inferieure(mot);
    entrees_.insert(i, mot);
    ++comptes_[mot];
    return i;
}

int ListeMots::indice(const QString &mot) const
{
    if (!contient(mot))
        return -1;
    // Only identical texts compare equal in the list order.
    const int i = borne_inferieure(mot);
    return i < entrees_.size() && entrees_.at(i) == mot ? i : -1;
}

int ListeMots::retirer_un(const QString &mot)
{
    const int i = indice(mot);
    if (i < 0)
        return -1;
    entrees_.removeAt(i);
    // The key goes when its last copy does, so contient turns false only once no copy is left.
    if (--comptes_[mot] == 0)
        comptes_.remove(mot);
    return i;
}
