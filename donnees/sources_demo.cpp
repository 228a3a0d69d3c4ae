/*
 * Reads the demo source texts. Each file is read whole as UTF-8 and split into lines with any
 * trailing CR removed. Words and themes are ';'-separated records turned into items by the generic
 * enregistrements. Books are blocks of text, each opened by a "==" header line. Any failure
 * returns nullopt with a message naming the file.
 */
#include "sources_demo.h"

#include <QFile>

#include <type_traits>

namespace {

std::optional<QStringList> lignes_utf8(const QString &chemin, QString *erreur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        *erreur = QStringLiteral("%1 : %2").arg(chemin, f.errorString());
        return std::nullopt;
    }
    // Both LF and CR LF files give the same lines; a final newline leaves one empty last line,
    // which the callers skip or trim.
    QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString &l : lignes)
        if (l.endsWith(u'\r'))
            l.chop(1);
    return lignes;
}

// Non-comment, non-empty lines cut at ";", each with at least `champs` fields,
// each made into one item by `convertir`.
template <typename Convertir>
auto enregistrements(const QString &chemin, int champs, QString *erreur, Convertir convertir)
    -> std::optional<QList<std::invoke_result_t<Convertir, const QStringList &>>>
{
    const auto lignes = lignes_utf8(chemin, erreur);
    if (!lignes)
        return std::nullopt;
    QList<std::invoke_result_t<Convertir, const QStringList &>> resultat;
    int numero = 0;
    for (const QString &ligne : *lignes) {
        // Skipped lines are counted too, so the number in an error message matches the file's own
        // line.
        ++numero;
        // Only a '#' in the first column marks a comment. Fields beyond `champs` are kept and left
        // to `convertir`.
        if (ligne.trimmed().isEmpty() || ligne.startsWith(u'#'))
            continue;
        QStringList parties = ligne.split(u';');
        // The first short line fails the whole file; no partial list is returned.
        if (parties.size() < champs) {
            *erreur = QStringLiteral("%1:%2 : %3 champs attendus").arg(chemin).arg(numero).arg(champs);
            return std::nullopt;
        }
        resultat << convertir(parties);
    }
    return resultat;
}

} // namespace

std::optional<QList<PageDemo>> lire_pages_demo(const QString &chemin, QString *erreur)
{
    const auto lignes = lignes_utf8(chemin, erreur);
    if (!lignes)
        return std::nullopt;
    QList<PageDemo> pages;
    QStringList texte;
    auto finir_page = [&] {
        if (pages.isEmpty())
            return;
        // Trailing blank lines are dropped before the page's lines are joined with CR LF.
        while (!texte.isEmpty() && texte.last().trimmed().isEmpty())
            texte.removeLast();
        pages.last().texte = texte.join(QStringLiteral("\r\n"));
        texte.clear();
    };
    for (const QString &ligne : *lignes) {
        if (!ligne.startsWith(QStringLiteral("=="))) {
            // Text before the first "==" line belongs to no page and is ignored.
            if (!pages.isEmpty())
                texte << ligne;
            continue;
        }
        finir_page();
        PageDemo page;
        for (const QString &reglage : ligne.mid(2).split(u' ', Qt::SkipEmptyParts)) {
            // section(u'=', 1) keeps everything after the first '=', so a value may itself contain
            // '='. Unknown keys are ignored, and a repeated key keeps its last value.
            const QString cle = reglage.section(u'=', 0, 0), valeur = reglage.section(u'=', 1);
            if (cle == u"image")
                page.image = valeur;
            else if (cle == u"fond")
                page.fond = valeur;
            else if (cle == u"son")
                page.son = valeur;
            else if (cle == u"emoji")
                page.emojis = valeur.split(u',', Qt::SkipEmptyParts);
        }
        pages << page;
    }
    finir_page();
    // A file with no "==" line is an error, not an empty book.
    if (pages.isEmpty()) {
        *erreur = QStringLiteral("%1 : aucune page").arg(chemin);
        return std::nullopt;
    }
    return pages;
}

std::optional<QList<MotDemo>> lire_mots_demo(const QString &chemin, QString *erreur)
{
    return enregistrements(chemin, 6, erreur, [](const QStringList &l) {
        MotDemo m{l[0], l[1], l[2], {}, l[4], l[5]};
        // The category is set only when its field is non-empty; a field that does not parse as a
        // number gives 0.
        if (!l[3].isEmpty())
            m.categorie = l[3].toInt();
        return m;
    });
}

std::optional<QList<ThemeDemo>> lire_themes_demo(const QString &chemin, QString *erreur)
{
    return enregistrements(chemin, 2, erreur, [](const QStringList &l) { return ThemeDemo{l[0], l[1]}; });
}
