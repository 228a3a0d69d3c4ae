#include "listes_exo.h"

#include "texte/tri.h"

bool listes_exo::ouvrir(const QString &dossier_appli)
{
    // A page being opened never waits to add the marks kept aside.
    return base_.ouvrir(dossier_appli, BaseEleves::NotesGardees::laissees);
}

QStringList listes_exo::groupes()
{
    if (!base_.est_ouverte())
        return {};  // erreur() tells why
    QStringList liste = base_.lister_groupes().value_or(QStringList());
    trier_liste(liste);
    return liste;
}

QStringList listes_exo::eleves(const QString &groupe)
{
    if (!base_.est_ouverte())
        return {};
    QStringList liste = base_.lister_eleves(groupe).value_or(QStringList());
    trier_liste(liste);
    return liste;
}
