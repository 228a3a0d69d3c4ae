/*
 * Turns the pupils table's per-slot counters into the rows of the results page. lire_resultats
 * reads either one pupil's record or every record of a group. Both paths end in depuis_sommes,
 * which gives each row its floored average and bar length.
 */
#include "calcul_resultats.h"

#include "base/eleves.h"

#include <algorithm>

namespace {

// Int() of the quotient: rounded down, also for a negative sum left by hand edits.
qint64 partie_entiere(qint64 somme, qint64 nombre)
{
    qint64 q = somme / nombre;
    // Example: −7 ÷ 2 gives −3 in C++; the remainder is −1 and the signs differ, so the result is
    // −4.
    if ((somme % nombre != 0) && ((somme < 0) != (nombre < 0)))
        --q;
    return q;
}

ligne_resultat ligne(qint64 somme, qint64 nombre)
{
    ligne_resultat l;
    // With no runs, the row stays at 0 with no bar, and no division by zero happens.
    if (nombre <= 0)
        return l;
    l.barre = true;
    l.moyenne = partie_entiere(somme, nombre);
    // Two blanks per point, with the average held to 0..10: a sum of 37 over 5 runs gives 7 and 14
    // blanks, and an average of 13 gives 20.
    l.blancs = int(2 * std::clamp<qint64>(l.moyenne, 0, blancs_cadre / 2));
    return l;
}

page_resultats depuis_sommes(const compteurs_fiche &sommes)
{
    page_resultats page;
    for (int n = 0; n < nb_lignes_resultats; ++n) {
        page.lignes[n] = ligne(sommes[n].somme, sommes[n].nombre);
        page.frequences[n] = sommes[n].nombre;
    }
    return page;
}

} // namespace

page_resultats resultats_eleve(const std::optional<compteurs_fiche> &fiche)
{
    return fiche ? depuis_sommes(*fiche) : page_resultats{};
}

page_resultats resultats_groupe(const QList<compteurs_fiche> &fiches)
{
    compteurs_fiche sommes{};
    for (const compteurs_fiche &f : fiches)
        for (int n = 0; n < nb_lignes_resultats; ++n)
            sommes[n] += f[n];
    return depuis_sommes(sommes);
}

resultats_lus lire_resultats(BaseEleves &base, bool groupe_entier, const QString &groupe, const QString &eleve)
{
    resultats_lus lus;
    if (groupe_entier) {
        QList<compteurs_fiche> fiches;
        if (const auto cases = base.cases_du_groupe(groupe)) {
            for (const auto &c : *cases) {
                compteurs_fiche f;
                std::copy_n(c.begin(), nb_lignes_resultats, f.begin());
                fiches.append(f);
            }
        }
        lus.page = resultats_groupe(fiches);
    } else if (base.choisir(groupe, eleve)) {
        lus.nom_eleve = base.nom_eleve();
        compteurs_fiche f;
        for (int n = 0; n < nb_lignes_resultats; ++n)
            f[n] = base.lire_case(n + 1);
        lus.page = resultats_eleve(f);
    }
    lus.erreur = base.erreur();
    return lus;
}
