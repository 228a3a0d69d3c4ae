/*
 * Scans HTML text tag by tag, keeping a running count of open elements and of open tables and
 * recording the largest value each count reaches. The scan is lexical: it finds '<', reads the
 * tag's name, and does not check that end tags match the start tags they close.
 * profondeur_acceptable then compares the recorded depths with the bounds declared beside it.
 */
#include "profondeur_html.h"

#include <QStringList>

namespace {

// A case-insensitive linear search over a short list: a listed name is never counted as opened or
// closed, whatever its tag says.
bool ne_s_emboite_pas(QStringView nom)
{
    static const QStringList noms = {
        QStringLiteral("area"), QStringLiteral("base"),   QStringLiteral("br"),   QStringLiteral("col"),
        QStringLiteral("embed"), QStringLiteral("hr"),    QStringLiteral("img"),  QStringLiteral("input"),
        QStringLiteral("link"), QStringLiteral("meta"),   QStringLiteral("param"), QStringLiteral("source"),
        QStringLiteral("track"), QStringLiteral("wbr"),   QStringLiteral("p"),    QStringLiteral("li"),
        QStringLiteral("td"),   QStringLiteral("th"),     QStringLiteral("tr"),   QStringLiteral("dt"),
        QStringLiteral("dd"),   QStringLiteral("option"),
    };
    for (const QString &n : noms)
        if (nom.compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

ProfondeurHtml profondeur_html(QStringView html)
{
    ProfondeurHtml plus;
    ProfondeurHtml courante;
    const qsizetype n = html.size();
    qsizetype i = 0;
    // Each pass starts at the next '<'. A comment or tag with no end stops the scan, and the
    // deepest counts found so far are returned.
    while ((i = html.indexOf(u'<', i)) >= 0) {
        if (html.mid(i, 4) == u"<!--") {
            const qsizetype fin = html.indexOf(QStringView(u"-->"), i + 4);
            if (fin < 0)
                break;
            i = fin + 3;
            continue;
        }
        const qsizetype fin = html.indexOf(u'>', i + 1);
        if (fin < 0)
            break;
        const bool fermante = i + 1 < n && html.at(i + 1) == u'/';
        qsizetype debut_nom = i + (fermante ? 2 : 1);
        qsizetype fin_nom = debut_nom;
        // The name runs over letters and digits only, so "<!DOCTYPE html>" and "<?xml …?>" give an
        // empty name and are passed over.
        while (fin_nom < fin && html.at(fin_nom).isLetterOrNumber())
            ++fin_nom;
        const QStringView nom = html.mid(debut_nom, fin_nom - debut_nom);
        i = fin + 1;
        if (nom.isEmpty() || !nom.front().isLetter() || ne_s_emboite_pas(nom))
            continue;
        const bool tableau = nom.compare(u"table", Qt::CaseInsensitive) == 0;
        if (fermante) {
            // Clamped at zero, so a stray "</div>" before any "<div>" cannot make later starts
            // count below their real depth.
            courante.elements = std::max(0, courante.elements - 1);
            if (tableau)
                courante.tableaux = std::max(0, courante.tableaux - 1);
            continue;
        }
        // A self-closing tag such as "<svg/>" opens nothing.
        if (html.at(fin - 1) == u'/')
            continue;
        // Example: "<div><table><tr><td><table>" counts div 1, table 2, skips tr and td, then
        // table 3, giving elements 3 and tableaux 2.
        plus.elements = std::max(plus.elements, ++courante.elements);
        if (tableau)
            plus.tableaux = std::max(plus.tableaux, ++courante.tableaux);
    }
    return plus;
}

bool profondeur_acceptable(const ProfondeurHtml &p)
{
    return p.elements <= profondeur_elements_max && p.tableaux <= profondeur_tableaux_max;
}
