/*
 * Wraps a BaseEleves for the exercise page's pick lists: ouvrir opens it, and groups and pupils
 * are read afresh and sorted on every call. Each reader returns an empty list while the database
 * is not open. eleve_efface tells whether a chosen pupil is still there.
 */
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

bool listes_exo::eleve_efface(const QString &groupe, const QString &eleve)
{
    // A successful choice means the pupil still exists.
    if (!base_.est_ouverte() || base_.choisir(groupe, eleve))
        return false;
    // A failed choice counts as deleted only when the base is not busy and reports no error;
    // otherwise it is a read failure.
    return !base_.occupee() && base_.erreur().isEmpty();
}

QString message_eleve_efface(const QString &eleve)
{
    return QStringLiteral("L'élève « %1 » n'est plus dans le fichier des élèves : un autre programme l'a effacé.\n"
                          "Choisis un élève avant de faire l'exercice.")
        .arg(eleve);
}
