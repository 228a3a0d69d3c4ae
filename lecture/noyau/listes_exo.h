#pragma once

#include "base/jeu_enregistrements.h"

#include <QString>
#include <QStringList>

// The pick lists of the exercise page over the page's own record set on the
// pupils table, opened when the page loads.
class listes_exo
{
public:
    // False when the table cannot be read; erreur() tells why, in French.
    bool ouvrir(const QString &dossier_appli);

    // Re-reads the table, then each group once, sorted.
    QStringList groupes();
    // The pupils of a group (exact name) as the table was last read, sorted.
    QStringList eleves(const QString &groupe);

    QString erreur() const { return m_erreur; }

private:
    JeuEnregistrements m_jeu;
    QString m_erreur;
};
