#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A sorted word list (the suite's list order) that knows at once whether it
// holds a word exactly: the duplicate tests of the editor ask it for every
// word typed or imported, whatever the size of the dictionary.
class ListeMots
{
public:
    void remplir(QStringList mots);
    void vider();
    // Index of the new entry.
    int inserer(const QString &mot);
    // Removes one entry exactly equal to `mot`; its index, or -1 when none.
    int retirer_un(const QString &mot);
    // Letter case and every character count.
    bool contient(const QString &mot) const { return comptes_.contains(mot); }
    // Index of the first entry exactly equal to `mot`, -1 when none.
    int indice(const QString &mot) const;

    const QStringList &entrees() const { return entrees_; }
    int taille() const { return int(entrees_.size()); }

private:
    // First index whose entry does not sort before `mot`.
    int borne_inferieure(const QString &mot) const;

    QStringList entrees_;
    QHash<QString, int> comptes_;
};
