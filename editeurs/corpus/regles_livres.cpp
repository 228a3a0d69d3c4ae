#include "regles_livres.h"

#include "base/copie_modele.h"
#include "base/verrou_livre.h"

const QString message_livre_utilise = QStringLiteral("Ce livre est actuellement utilisé!");
const QString message_creation_impossible = QStringLiteral("Impossible de créer ce livre!");

CreationLivre creer_livre_titre(const QString &dossier, const QString &titre)
{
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
    // Whatever stops the deletion, the teacher is told the book is in use,
    // and nothing changes.
    return supprimer_livre(dossier, nom) == ResultatSuppression::supprime ? QString() : message_livre_utilise;
}
