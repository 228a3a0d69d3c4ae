// Sentence cutting and the correction of the sentence without spaces.
// Prints the median and the 90th percentile of each measure, in milliseconds:
//  - cutting a text of 100,000 characters into sentences and each into words;
//  - the same length of short sentences that each begin in lower case, so that
//    they all join into one sentence;
//  - correcting a 5,000-word sentence: cut, found words, line breaking.
#include "outils_bench.h"

#include "exercices/decoupage_phrases.h"
#include "exercices_texte/partie_sans_espaces.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char *const phrases[] = {
    "Le petit chat dort sur le rebord de la fenêtre.",
    "Aujourd'hui, quelqu'un a frappé à la porte de l'école.",
    "D'abord, Léa range ses crayons ; ensuite elle ouvre son cahier.",
    "« Dis-moi, Paul, as-tu vu mon écharpe rouge ? »",
    "Va-t-il pleuvoir cet après-midi ? demanda la maîtresse.",
    "Le loup et l'agneau\r\n",
    "Grand-mère prépare une tarte aux pommes pour le goûter.",
    "M. Martin arrive... Il sourit !",
};

QString texte_de(qsizetype longueur, const std::function<QString(int)> &morceau)
{
    QString t;
    t.reserve(longueur + 100);
    for (int i = 0; t.size() < longueur; ++i)
        t += morceau(i);
    t.truncate(longueur);
    return t;
}

void mesurer(const char *nom, int tours, const std::function<void()> &travail)
{
    rapport(nom, ::mesurer(tours, {}, travail), -1);
}

} // namespace

int main()
{
    const QString texte = texte_de(100000, [](int i) {
        return QString::fromUtf8(phrases[i % std::size(phrases)]) + QLatin1Char(' ');
    });
    const QString joint = texte_de(100000, [](int i) {
        return i == 0 ? QStringLiteral("Il dort. ") : QStringLiteral("il rêve. ");
    });

    qsizetype nb = 0;
    mesurer("phrases et mots, 100 000 caractères", 30, [&] {
        for (const QString &p : decouper_phrases(texte))
            nb += decouper_mots(p).size();
    });
    mesurer("phrases jointes, 100 000 caractères", 30, [&] {
        const QStringList l = decouper_phrases(joint);
        nb += l.size() + decouper_mots(l.first()).size();
    });
    mesurer("  dont le découpage en phrases seul", 30, [&] { nb += decouper_phrases(joint).size(); });

    QStringList mots;
    for (int i = 0; i < 5000; ++i)
        mots.append(QStringLiteral("mot%1").arg(i % 700));
    const QString phrase = mots.join(u' ') + QLatin1Char('.');
    PartieSansEspaces partie(phrase);
    partie.ouvrir();
    // A cut with every fifth blank missing: many red words, many lines.
    QString coupe = mots.first();
    for (int i = 1; i < mots.size(); ++i)
        coupe += (i % 5 ? QStringLiteral(" ") : QString()) + mots.at(i);
    coupe += QLatin1Char('.');
    const auto largeur = [](const QString &t) { return int(t.size()) * 180; };
    mesurer("correction d'une phrase de 5 000 mots", 30, [&] {
        const auto c = partie.corriger(coupe, QStringLiteral("Léa"));
        nb += c->F + dessiner_correction(*c, partie.mots_phrase(), partie.ponctuation(), largeur).size();
    });
    return nb > 0 ? 0 : 1;
}
