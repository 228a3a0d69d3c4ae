/*
 * Cuts a sentence or a syllables line into ordered elements (runs of word characters and chosen
 * marks) and picks the words to offer as labels; marks stay in their slots from the start.
 * choisir_phrase walks the sentence list round from num_phrase and keeps the first usable one, and
 * legendes_etiquettes then gives one caption per element.
 */
#include "elements_rangement.h"

#include "texte/decoupage.h"
#include "texte/tri.h"

#include <algorithm>

ReglesPhrases regles_phrase_melangee()
{
    ReglesPhrases r;
    r.fin_de_ligne = ReglesPhrases::FinDeLigne::terminateur;
    r.sans_guillemets = false;
    return r;
}

// Example: "Le chat, dort." with marks ",." gives Le, chat, ",", dort, "."; the spaces only
// separate.
QStringList decouper_elements(const QString &texte, const QString &marques)
{
    QStringList elements;
    const qsizetype n = texte.size();
    qsizetype i = 0;
    while (i < n) {
        if (est_caractere_mot(texte.at(i))) {
            const qsizetype debut = i;
            while (i < n && est_caractere_mot(texte.at(i)))
                ++i;
            elements.append(texte.sliced(debut, i - debut));
            continue;
        }
        if (marques.contains(texte.at(i)))
            elements.append(QString(texte.at(i)));
        ++i;
    }
    return elements;
}

bool est_signe(const QString &jeton)
{
    // An empty token counts as a mark.
    return jeton.isEmpty() || !est_caractere_mot(jeton.at(0));
}

namespace {

elements_rangement elements_de(QStringList jetons)
{
    elements_rangement e;
    e.jetons = std::move(jetons);
    for (const QString &j : std::as_const(e.jetons))
        if (!est_signe(j))
            e.affiches.append(j);
    return e;
}

elements_rangement elements_de_phrase(const QString &phrase)
{
    return elements_de(decouper_elements(phrase, QStringLiteral(":,;.!?#")));
}

} // namespace

elements_rangement decouper_mots_melanges(const QString &phrase)
{
    elements_rangement e = elements_de_phrase(phrase);
    trier_liste(e.affiches);
    return e;
}

elements_rangement decouper_syllabes(const QString &ligne)
{
    QStringList jetons = decouper_elements(ligne, QStringLiteral(",;.!?#"));
    // A longer line plays as its first 32 elements: no more fit on the screen.
    if (jetons.size() > nb_elements_max)
        jetons.resize(nb_elements_max);
    elements_rangement e = elements_de(std::move(jetons));
    // Joined before the sort, so the word keeps the syllables' order, from the truncated list.
    e.mot_entier = e.affiches.join(QString());
    trier_liste(e.affiches);
    std::reverse(e.affiches.begin(), e.affiches.end());
    return e;
}

bool phrase_utilisable(const elements_rangement &e)
{
    return e.nb_elements() >= 4 && e.nb_elements() <= nb_elements_max && e.nb_a_placer() > 0;
}

std::optional<phrase_choisie> choisir_phrase(const QStringList &phrases, int &num_phrase)
{
    const int n = int(phrases.size());
    // A negative num_phrase also starts from 0. Example: 5 sentences, depart 3: tries 3, 4, 0, 1,
    // 2; if 4 is the first usable one, num_phrase becomes 0.
    const int depart = num_phrase >= 0 && num_phrase < n ? num_phrase : 0;
    for (int k = 0; k < n; ++k) {
        const int position = (depart + k) % n;
        elements_rangement e = elements_de_phrase(phrases.at(position));
        if (!phrase_utilisable(e))
            continue;
        trier_liste(e.affiches);
        num_phrase = (position + 1) % n;
        return phrase_choisie{position, phrases.at(position), std::move(e)};
    }
    return std::nullopt;
}

QStringList legendes_etiquettes(const elements_rangement &e)
{
    QStringList l;
    l.reserve(e.nb_elements());
    for (int i = 0; i < e.nb_elements(); ++i)
        l.append(i < e.nb_a_placer() ? QLatin1Char(' ') + e.affiches.at(i) + QLatin1Char(' ') : QStringLiteral("  "));
    return l;
}
