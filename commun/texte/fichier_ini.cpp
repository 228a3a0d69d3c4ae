/*
 * Parses a settings file into sections: the bytes are read within taille_ini_max, decoded and
 * split into lines, and each trimmed line is a comment, a section header or a key=value pair.
 */
#include "fichier_ini.h"

#include "fichier_texte.h"
#include "lecture_bornee.h"

namespace {

QString valeur_lue(QStringView brute)
{
    brute = brute.trimmed();
    if (brute.startsWith(u'"')) {
        const qsizetype fin = brute.indexOf(u'"', 1);
        // Without a closing quote the value runs to the end of the line.
        return brute.mid(1, fin < 0 ? -1 : fin - 1).toString();
    }
    const qsizetype commentaire = brute.indexOf(u';');
    return brute.left(commentaire).trimmed().toString();
}

} // namespace

std::optional<ReglagesIni> lire_fichier_ini(const QString &chemin)
{
    const std::optional<QByteArray> octets = lire_octets_fichier(chemin, taille_ini_max);
    if (!octets)
        return std::nullopt;
    ReglagesIni reglages;
    QString section;
    for (const QString &ligne : decouper_lignes(decoder_fichier_texte(*octets))) {
        const QStringView l = QStringView(ligne).trimmed();
        if (l.isEmpty() || l.startsWith(u';') || l.startsWith(u'#'))
            continue;
        if (l.startsWith(u'[')) {
            const qsizetype fin = l.indexOf(u']');
            section = l.mid(1, fin < 0 ? -1 : fin - 1).trimmed().toString();
            continue;
        }
        const qsizetype egal = l.indexOf(u'=');
        // A line with no "=" or with nothing before it is skipped.
        if (egal <= 0)
            continue;
        // Keys before any header go under the empty section name; a repeated key keeps its last
        // value.
        reglages[section].insert(l.left(egal).trimmed().toString(), valeur_lue(l.mid(egal + 1)));
    }
    return reglages;
}
