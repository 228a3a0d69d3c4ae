#pragma once

#include <QString>
#include <QVariant>

#include <vector>

// A search criterion over a record set: built from parts, never from query text,
// so a word or a name always reaches the database as a value.
struct Critere
{
    enum class Operateur {
        // Text: letter case ignored; number: equal. A null, empty or invalid
        // value asks for a field with no value, as sans_valeur does.
        egal,
        // Text: exactly equal, letter case and accents counted.
        identique,
        comme,        // LIKE in the old engine's grammar (motif_comme.h), letter case ignored
        // Null and zero-length are the same "no value" to the programs.
        sans_valeur,  // null or of zero length
        non_vide,     // neither null nor of zero length
        non_nul,      // not null: a zero-length value qualifies
        au_moins,  // number >= value (a null field does not qualify)
        et,        // every part (no part: always true)
        ou,        // at least one part (no part: never true)
    };

    Operateur operateur = Operateur::et;
    QString champ;
    QVariant valeur;
    std::vector<Critere> parties;

    static Critere egal(const QString &champ, const QVariant &valeur);
    static Critere identique(const QString &champ, const QString &texte);
    static Critere comme(const QString &champ, const QString &motif);
    static Critere sans_valeur(const QString &champ);
    static Critere non_vide(const QString &champ);
    static Critere non_nul(const QString &champ);
    static Critere au_moins(const QString &champ, qint64 seuil);
    static Critere et(std::vector<Critere> parties);
    static Critere ou(std::vector<Critere> parties);
};
