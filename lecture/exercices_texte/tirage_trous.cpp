/*
 * Counts, filters and draws the labels that become blanks. tirer_trous takes the eligibility test
 * and the random source as arguments, so either cloze can use it.
 */
#include "tirage_trous.h"

#include <algorithm>

int nb_trous_pour(int nb_etiquettes)
{
    // Example: 9 labels give 4 blanks, and 20 labels give 6.
    return std::clamp(nb_etiquettes / 2, 0, nb_trous_max);
}

static bool contient_un_de(const QString &texte, QStringView refuses)
{
    return std::any_of(refuses.begin(), refuses.end(), [&](QChar c) { return texte.contains(c); });
}

bool legende_eligible_closure(const QString &legende)
{
    // Example: " le " trims to "le", which is eligible here but too short for the typed cloze.
    return !contient_un_de(legende, u"\"!?#") && sans_espaces_autour(legende).size() >= 2;
}

bool legende_eligible_closureB(const QString &legende)
{
    return !contient_un_de(legende, u"\"!#") && sans_espaces_autour(legende).size() >= 3;
}

TirageTrous tirer_trous(const QStringList &legendes, int nb_trous,
                        const std::function<bool(const QString &)> &eligible, LimiteTirage limite,
                        const std::function<double()> &hasard)
{
    TirageTrous resultat;
    const int n = static_cast<int>(legendes.size());
    // With fewer than two labels only label 0 exists, and it is never drawn: the result is empty
    // and not interrupted.
    if (n < 2)
        return resultat;
    for (int t = 0; t < nb_trous; ++t) {
        bool trouve = false;
        for (int essai = 0; essai < limite.tirages && !trouve; ++essai) {
            // Example with 5 labels and r = 0.6: Int(2.4) + 1 = 3.
            const int k = static_cast<int>(hasard() * (n - 1)) + 1;
            if (!resultat.trous.contains(k) && eligible(legendes.at(k))) {
                resultat.trous.append(k);
                trouve = true;
            }
        }
        if (!trouve) {
            if (limite.tirage_en_plus)
                hasard();
            resultat.interrompu = true;
            return resultat;
        }
    }
    return resultat;
}
