/*
 * Checks a name typed by the teacher against the rules for one file name, working only on the
 * string, and holds the refusal text that screens show.
 */
#include "nom_fichier.h"

#include <QFile>

#include <climits>

const QString message_nom_interdit = QStringLiteral(
    "Ce nom ne peut pas servir de nom de fichier : il ne doit pas être vide ni contenir "
    "les caractères / ou \\, ni de caractère de contrôle, ni être trop long.");

bool nom_sur_pour_fichier(const QString &nom)
{
    // "." and ".." name the folder itself and its parent, so a file name made of either alone
    // would not stay inside the folder.
    if (nom.isEmpty() || nom == u"." || nom == u"..")
        return false;
    // What the file system allows for one name, counted in its encoding.
    if (QFile::encodeName(nom).size() > NAME_MAX)
        return false;
    for (const QChar c : nom) {
        // Other_Control covers NUL, tabs and line breaks as well.
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}
