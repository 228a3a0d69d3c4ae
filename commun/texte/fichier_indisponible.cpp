/*
 * Builds the messages shown for a file that cannot be used; a cause is added only when it is
 * non-empty and the file exists.
 */
#include "fichier_indisponible.h"

#include <QFileInfo>

QString message_fichier_indisponible(const QString &nom_fichier)
{
    return QStringLiteral("Le fichier <%1> n'est pas disponible, ou est vide!").arg(nom_fichier);
}

QString message_avec_cause(const QString &message, const QString &chemin, const QString &cause)
{
    if (cause.isEmpty() || !QFileInfo::exists(chemin))
        return message;
    return message + u'\n' + cause;
}
