#include "fichier_indisponible.h"

QString message_fichier_indisponible(const QString &nom_fichier)
{
    return QStringLiteral("Le fichier <%1> n'est pas disponible, ou est vide!").arg(nom_fichier);
}
