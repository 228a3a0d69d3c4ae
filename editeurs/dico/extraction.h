#pragma once

#include "base/dico.h"

#include <functional>

#include <QString>
#include <QStringList>

#include <optional>

// The word extraction: the words of the dictionary that begin with, contain or
// end with some letters, that have a given length or a given theme, or the
// entries of the list already shown that pass the same test.

enum class SorteRecherche { commence, contient, termine, longueur };

inline constexpr int longueur_max_extraction = 20;

// The length typed: nullopt when the box is empty; 0 when it must be emptied
// (0, above the maximum, or too long a number).
std::optional<int> longueur_tapee(const QString &lg);

// The pattern of a search over the dictionary (letters already without their
// spaces): they match themselves, whatever pattern characters they hold.
QString motif_extraction(SorteRecherche sorte, const QString &lettres, int longueur = 0);

// A refinement of the shown entries (exact: letter case and accents count):
// the entries that pass, without their surrounding spaces, in list order.
QStringList affiner_entrees(const QStringList &entrees, SorteRecherche sorte, const QString &lettres,
                            int longueur = 0);

// The searches, on a door of their own to the dictionary (the record view of
// the editor never moves), read again before each search so that words added
// meanwhile are found.
class ExtractionMots
{
public:
    explicit ExtractionMots(const QString &dossier_appli) : dossier_appli_(dossier_appli) {}

    // Letters or length as typed; `affiner` works on the shown list. Nothing
    // happens for empty letters or length. False on a database failure (erreur()).
    bool chercher(SorteRecherche sorte, const QString &lettres, int longueur, bool affiner);
    // Always over the dictionary; nothing for an empty theme.
    bool chercher_theme(const QString &theme);

    const QStringList &resultats() const { return resultats_; }
    int nb_trouves() const { return nb_trouves_; }
    QString erreur() const { return erreur_; }

private:
    // The dictionary opened, or read again, then asked.
    std::optional<QStringList> mots_du_dico(const std::function<std::optional<QStringList>(Dictionnaire &)> &question);

    QString dossier_appli_;
    Dictionnaire dico_;
    QStringList resultats_;
    int nb_trouves_ = 0;
    QString erreur_;
};
