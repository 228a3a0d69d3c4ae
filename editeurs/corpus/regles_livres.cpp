#include "regles_livres.h"

#include "base/copie_modele.h"
#include "base/verrou_livre.h"
#include "texte/espaces.h"
#include "texte/nom_fichier.h"

const QString message_livre_utilise = QStringLiteral("Ce livre est actuellement utilisé!");
const QString message_creation_impossible = QStringLiteral("Impossible de créer ce livre!");
const QString message_livre_hors_dossier = QStringLiteral("Seul un livre du dossier de Quobrel peut être supprimé!");

CreationLivre creer_livre_titre(const QString &dossier, const QString &titre_tape)
{
    // "   " would make a book named "   .bib" that no one can tell apart.
    const QString titre = sans_espaces_autour(titre_tape);
    if (titre.isEmpty())
        return {};
    QString erreur;
    switch (copier_modele(dossier, titre + QStringLiteral(".bib"), &erreur)) {
    case ResultatCopie::cree: return {true, {}};
    case ResultatCopie::existe_deja:
    case ResultatCopie::nom_refuse: return {false, erreur};
    case ResultatCopie::echec: break;
    }
    return {false, message_creation_impossible};
}

QString supprimer_livre_choisi(const QString &dossier, const QString &nom)
{
    // A folder that cannot be written is said as such; whatever else stops
    // the deletion, the teacher is told the book is in use, and nothing changes.
    QString erreur;
    switch (supprimer_livre(dossier, nom, &erreur)) {
    case ResultatSuppression::supprime: return {};
    case ResultatSuppression::dossier_protege: return erreur;
    default: break;
    }
    return nom_sur_pour_fichier(nom) ? message_livre_utilise : message_livre_hors_dossier;
}
