#include "calcul_resultats.h"

#include "base/eleves.h"
#include "base/schemas.h"

#include <algorithm>

namespace {

// Int() of the quotient: rounded down, also for a negative sum left by hand edits.
qint64 partie_entiere(qint64 somme, qint64 nombre)
{
    qint64 q = somme / nombre;
    if ((somme % nombre != 0) && ((somme < 0) != (nombre < 0)))
        --q;
    return q;
}

ligne_resultat ligne(qint64 somme, qint64 nombre)
{
    ligne_resultat l;
    if (nombre <= 0)
        return l;
    l.barre = true;
    l.moyenne = partie_entiere(somme, nombre);
    l.blancs = int(2 * std::clamp<qint64>(l.moyenne, 0, blancs_cadre / 2));
    return l;
}

page_resultats depuis_sommes(const compteurs_fiche &sommes)
{
    page_resultats page;
    for (int n = 0; n < nb_lignes_resultats; ++n) {
        page.lignes[n] = ligne(sommes.exo[n], sommes.freq[n]);
        page.frequences[n] = sommes.freq[n];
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
    compteurs_fiche sommes;
    for (const compteurs_fiche &f : fiches) {
        for (int n = 0; n < nb_lignes_resultats; ++n) {
            sommes.exo[n] = ajouter_sature(sommes.exo[n], f.exo[n]);
            sommes.freq[n] = ajouter_sature(sommes.freq[n], f.freq[n]);
        }
    }
    return depuis_sommes(sommes);
}

namespace {

compteurs_fiche compteurs(const JeuEnregistrements &jeu)
{
    compteurs_fiche f;
    for (int n = 0; n < nb_lignes_resultats; ++n) {
        const CaseExercice c = lire_case(jeu, n + 1);
        f.exo[n] = c.somme;
        f.freq[n] = c.nombre;
    }
    return f;
}

} // namespace

resultats_lus lire_resultats(JeuEnregistrements &jeu, bool groupe_entier,
                             const QString &groupe, const QString &eleve)
{
    resultats_lus lus;
    if (groupe_entier) {
        QList<compteurs_fiche> fiches;
        for (bool trouve = jeu.trouver_premier(critere_groupe(groupe)); trouve;
             trouve = jeu.trouver_suivant(critere_groupe(groupe)))
            fiches.append(compteurs(jeu));
        lus.page = resultats_groupe(fiches);
    } else if (trouver_eleve(jeu, groupe, eleve)) {
        lus.nom_eleve = jeu.valeur(champs_eleves::eleve).toString();
        lus.page = resultats_eleve(compteurs(jeu));
    }
    lus.erreur = jeu.erreur();
    return lus;
}
