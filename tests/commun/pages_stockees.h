#pragma once

// A book's pages past the books' door: to see them as stored (a sound
// switched off as its single space, a field never written apart from an empty
// one) and to delete pages down to none, which the door refuses. Besides it,
// only the door's own tests read a book's table raw, to see its keys and what
// another reader sees while it is written.

#include "champs_livre_essai.h"

#include "base/jeu_enregistrements.h"
#include "base/livre.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>

// Every record of the book at `chemin`, in record order, its text, picture and
// sound as stored; nothing when the book cannot be opened.
inline std::optional<QList<QVariantList>> champs_stockes(const QString &chemin)
{
    JeuEnregistrements jeu;
    if (!jeu.ouvrir(chemin, champs_livre::table))
        return std::nullopt;
    QList<QVariantList> enregistrements;
    for (bool ok = jeu.premier(); ok; ok = jeu.suivant())
        enregistrements << QVariantList{jeu.valeur(champs_livre::texte), jeu.valeur(champs_livre::fichier_image),
                                        jeu.valeur(champs_livre::fichier_wav)};
    return enregistrements;
}

// The pages as stored; none when the book cannot be opened.
inline QList<ContenuPage> pages_stockees(const QString &chemin)
{
    QList<ContenuPage> pages;
    for (const QVariantList &c : champs_stockes(chemin).value_or(QList<QVariantList>()))
        pages << ContenuPage{c[0].toString(), c[1].toString(), c[2].toString()};
    return pages;
}

// Each record as "text|picture|sound", "<nul>" for a field never written, so
// that "unchanged" is checked record for record; "<erreur>" alone when the book
// cannot be opened.
inline QStringList enregistrements_stockes(const QString &chemin)
{
    const auto champs = champs_stockes(chemin);
    if (!champs)
        return {QStringLiteral("<erreur>")};
    QStringList lignes;
    for (const QVariantList &c : *champs) {
        QStringList l;
        for (const QVariant &v : c)
            l << (v.isNull() ? QStringLiteral("<nul>") : v.toString());
        lignes << l.join(u'|');
    }
    return lignes;
}

// Deletes the pages `numeros` (from 1) as another tool may, down to no page at
// all; false when a step fails.
inline bool supprimer_pages_stockees(const QString &chemin, QList<int> numeros)
{
    JeuEnregistrements jeu;
    if (!jeu.ouvrir(chemin, champs_livre::table))
        return false;
    std::sort(numeros.rbegin(), numeros.rend());
    for (int n : numeros)
        if (!aller_au_rang(jeu, n) || !jeu.supprimer())
            return false;
    return true;
}
