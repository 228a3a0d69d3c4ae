#pragma once

#include "base/eleves.h"

#include <QString>
#include <QStringList>

// What the exercise page says when the pupil it names has gone.
QString message_eleve_efface(const QString &eleve);

// The pick lists of the exercise page, over the page's own opening of the
// pupils database, made when the page loads.
class listes_exo
{
public:
    // False when the table cannot be read; erreur() tells why, in French.
    bool ouvrir(const QString &dossier_appli);

    // Each group once, sorted, as the table holds them when asked.
    QStringList groupes();
    // The pupils of a group (exact name), sorted, as the table holds them when
    // asked: another Sorbel may have added or deleted one since.
    QStringList eleves(const QString &groupe);

    // The pupil is no longer in the file as it is now: another program deleted
    // it (or its group). False when the file cannot be read at the moment.
    bool eleve_efface(const QString &groupe, const QString &eleve);

    QString erreur() const { return base_.erreur(); }

private:
    BaseEleves base_;
};
