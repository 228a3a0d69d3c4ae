#include "eleves.h"

#include "schemas.h"

#include <QDir>

using namespace champs_eleves;

bool ouvrir_eleves(JeuEnregistrements &jeu, const QString &dossier_appli)
{
    return jeu.ouvrir(QDir(dossier_appli).filePath(nom_base_eleves), table);
}

namespace {

// Calls `f` on every record from the first to the last; false on a failure.
template<typename F>
bool parcourir(JeuEnregistrements &jeu, F f)
{
    if (!jeu.premier())
        return jeu.erreur().isEmpty();
    while (!jeu.fin()) {
        f();
        if (!jeu.erreur().isEmpty())
            return false;
        if (!jeu.suivant() && !jeu.erreur().isEmpty())
            return false;
    }
    return true;
}

} // namespace

std::optional<QStringList> lister_groupes(JeuEnregistrements &jeu)
{
    QStringList groupes;
    const bool ok = parcourir(jeu, [&] {
        const QString g = jeu.valeur(groupe).toString();
        if (!g.isEmpty() && !groupes.contains(g))
            groupes << g;
    });
    return ok ? std::optional(groupes) : std::nullopt;
}

std::optional<QStringList> lister_eleves(JeuEnregistrements &jeu, const QString &nom_groupe)
{
    QStringList eleves;
    const bool ok = parcourir(jeu, [&] {
        if (jeu.valeur(groupe).toString() != nom_groupe)
            return;
        const QString e = jeu.valeur(eleve).toString();
        if (!e.isEmpty())
            eleves << e;
    });
    return ok ? std::optional(eleves) : std::nullopt;
}

Critere critere_groupe(const QString &nom_groupe)
{
    return Critere::egal(groupe, nom_groupe);
}

Critere critere_eleve(const QString &nom_groupe, const QString &nom_eleve)
{
    return Critere::et({Critere::egal(groupe, nom_groupe), Critere::egal(eleve, nom_eleve)});
}

bool trouver_eleve(JeuEnregistrements &jeu, const QString &nom_groupe, const QString &nom_eleve)
{
    return jeu.trouver_premier(critere_eleve(nom_groupe, nom_eleve));
}

bool ajouter_groupe(JeuEnregistrements &jeu, const QString &nom_groupe)
{
    return jeu.ajouter() && jeu.ecrire(groupe, nom_groupe) && jeu.mettre_a_jour();
}

bool ajouter_eleve(JeuEnregistrements &jeu, const QString &nom_groupe, const QString &nom_eleve)
{
    if (!jeu.ajouter() || !jeu.ecrire(groupe, nom_groupe) || !jeu.ecrire(eleve, nom_eleve))
        return false;
    for (int n = 1; n <= nb_cases; ++n)
        if (!jeu.ecrire(exo(n), 0) || !jeu.ecrire(freq(n), 0))
            return false;
    return jeu.mettre_a_jour();
}

bool supprimer_eleve(JeuEnregistrements &jeu, const QString &nom_groupe, const QString &nom_eleve)
{
    return trouver_eleve(jeu, nom_groupe, nom_eleve) && jeu.supprimer();
}

bool supprimer_groupe(JeuEnregistrements &jeu, const QString &nom_groupe)
{
    bool ok = true;
    if (!jeu.premier())
        return jeu.erreur().isEmpty();
    while (ok && !jeu.fin()) {
        const QString g = jeu.valeur(groupe).toString();
        if (!jeu.erreur().isEmpty())
            return false;
        if (g == nom_groupe)
            ok = jeu.supprimer();
        if (ok && !jeu.suivant())
            ok = jeu.erreur().isEmpty();
    }
    return ok;
}

CaseExercice lire_case(const JeuEnregistrements &jeu, int n)
{
    if (n < 1 || n > nb_cases)
        return {};
    return {jeu.valeur(exo(n)).toLongLong(), jeu.valeur(freq(n)).toLongLong()};
}

bool ajouter_a_case(JeuEnregistrements &jeu, int n, qint64 somme, qint64 nombre)
{
    if (n < 1 || n > nb_cases)
        return false;
    return jeu.incrementer({{exo(n), somme}, {freq(n), nombre}});
}
