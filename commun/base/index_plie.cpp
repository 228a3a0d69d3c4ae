/*
 * Builds the case-free index key two ways: as an SQL expression that nests one replace() per
 * French capital under the NOCASE collation, and as the same fold computed in C++ on a search
 * text, so a search can compare against the index key directly. index_plie_suffit tells whether a
 * text holds only letters this fold handles. champs_indexes_plies reads the table's indexes from
 * sqlite_master and reports the fields that carry one under the current name. When it meets the
 * older index form, it replaces it inside one BEGIN IMMEDIATE transaction, and rolls back if any
 * step fails.
 */
#include "index_plie.h"

#include "fonctions_sql.h"
#include "instruction_sqlite.h"

#include <QList>
#include <QPair>

#include <sqlite3.h>

namespace {

// Capital, then small: the French capitals beyond ASCII (NOCASE folds ASCII).
// The engine's parser takes about twenty nested calls: this list is near it.
QList<QPair<QChar, QChar>> paires()
{
    // Each capital is paired with QChar::toLower() of it, so the 18 letters give 18 pairs and 18
    // nested replace() calls.
    QList<QPair<QChar, QChar>> p;
    for (const QChar c : QStringLiteral("ÀÂÄÇÈÉÊËÎÏÔÖÙÛÜŸÆŒ"))
        p.append({c, c.toLower()});
    return p;
}

const QList<QPair<QChar, QChar>> &paires_pliees()
{
    // Built once on first use; every caller then shares the same list.
    static const QList<QPair<QChar, QChar>> p = paires();
    return p;
}

QString entre_guillemets(const QString &nom)
{
    QString n = nom;
    // Doubling each quote keeps the name one identifier, e.g. a"b becomes "a""b".
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

} // namespace

QString expression_pliee(const QString &colonne_sql)
{
    QString e = colonne_sql;
    // Each pass wraps the previous text, so the last pair ends up outermost. The letters go inside
    // '…' unescaped; none of them is a quote.
    for (const auto &[grande, petite] : paires_pliees())
        e = QStringLiteral("replace(%1,'%2','%3')").arg(e, grande, petite);
    // The expression's text keeps ASCII capitals. NOCASE folds them only when comparing, which is
    // why plier_pour_index lowers them itself.
    return e + QStringLiteral(" COLLATE NOCASE");
}

QString plier_pour_index(const QString &texte)
{
    QString t = texte;
    for (const auto &[grande, petite] : paires_pliees())
        t.replace(grande, petite);
    // Only A–Z is shifted, by 32: "Été" becomes "été" through the pair É→é and the ASCII step
    // together.
    for (QChar &c : t)
        if (c >= u'A' && c <= u'Z')
            c = QChar(char16_t(c.unicode() + 32));
    return t;
}

bool index_plie_suffit(const QString &texte)
{
    for (const QChar c : texte) {
        // ASCII needs no pair, since NOCASE already folds it.
        if (c.unicode() < 0x80)
            continue;
        const bool sans_casse = c.toLower() == c && c.toUpper() == c;
        if (sans_casse)
            continue;
        bool connue = false;
        for (const auto &[grande, petite] : paires_pliees())
            if (c == grande || c == petite) {
                connue = true;
                break;
            }
        // A cased letter outside the pairs, such as Σ, cannot be found through the key alone.
        if (!connue)
            return false;
    }
    return true;
}

QString nom_index_plie(const QString &table, const QString &champ)
{
    QString nom = table + u'_' + champ + QStringLiteral("_plie");
    // "mot clé" on table "mots" gives mots_mot_clé_plie; only spaces are replaced.
    nom.replace(u' ', u'_');
    return nom;
}

QSet<QString> champs_indexes_plies(sqlite3 *base, const QString &table, const QStringList &champs)
{
    struct Index {
        QString nom, sql;
    };
    QList<Index> index;
    int code = SQLITE_OK;
    // An index the engine built for itself (UNIQUE) has a null sql, which reads here as an empty
    // text.
    const auto lignes = lignes_texte(base, "SELECT name, sql FROM sqlite_master WHERE type='index' AND tbl_name=?1",
                                     code, {table.toUtf8()});
    for (const QByteArrayList &l : lignes)
        index.append({QString::fromUtf8(l.at(0)), QString::fromUtf8(l.at(1))});

    QSet<QString> indexes;
    const QString ancienne_fonction = QLatin1String(fonction_plier) + u'(';
    for (const QString &champ : champs) {
        for (const Index &i : std::as_const(index)) {
            if (i.nom == nom_index_plie(table, champ)) {
                indexes.insert(champ);
                continue;
            }
            // The older form, "<table>_<champ>" over the suite's own fold.
            if (i.nom != table + u'_' + champ || !i.sql.contains(ancienne_fonction))
                continue;
            // The write lock is taken first, so the drop and the create land together. On a file
            // that may not be written, the first step already fails.
            const QString remplacement[] = {
                QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("DROP INDEX %1").arg(entre_guillemets(i.nom)),
                QStringLiteral("CREATE INDEX %1 ON %2(%3)")
                    .arg(entre_guillemets(nom_index_plie(table, champ)), entre_guillemets(table),
                         expression_pliee(entre_guillemets(champ))),
                QStringLiteral("COMMIT")};
            int fait = SQLITE_OK;
            for (const QString &etape : remplacement)
                if ((fait = executer_instruction(base, etape.toUtf8())) != SQLITE_OK)
                    break;
            if (fait == SQLITE_OK)
                indexes.insert(champ);
            else if (transaction_ouverte(base))
                executer_instruction(base, "ROLLBACK");
        }
    }
    return indexes;
}
