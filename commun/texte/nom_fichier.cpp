#include "nom_fichier.h"

const QString message_nom_interdit = QStringLiteral(
    "Ce nom ne peut pas servir de nom de fichier : il ne doit pas être vide ni contenir "
    "les caractères / ou \\, ni de caractère de contrôle.");

bool nom_sur_pour_fichier(const QString &nom)
{
    if (nom.isEmpty() || nom == u"." || nom == u"..")
        return false;
    for (const QChar c : nom) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}
