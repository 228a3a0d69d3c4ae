#include "disposition_mots.h"

namespace {

bool est_ponctuation_de_fin(const QString &legende)
{
    // A caption of spaces only counts as punctuation: it never starts a line either.
    const QString t = legende.trimmed();
    return t.isEmpty() || QStringLiteral(",;:!?.-").contains(t.at(0));
}

bool est_ponctuation_suivante(const QString &jeton)
{
    const QString t = jeton.trimmed();
    return t == u"." || t == u"," || t == u"!" || t == u"?";
}

QString legende_du_jeton(const QStringList &jetons, int j, const variante_disposition &v)
{
    const QString &jeton = jetons.at(j);
    if (v.legende_encadree)
        return QLatin1Char(' ') + jeton + QLatin1Char(' ');
    if (v.regle_tiret) {
        const bool suivant_tiret = j + 1 < jetons.size() && jetons.at(j + 1) == u"-";
        if (jeton == u"-" || suivant_tiret)
            return jeton;
    }
    return jeton + QLatin1Char(' ');
}

} // namespace

tailles_texte tailles_pour_longueur(int longueur_texte)
{
    if (longueur_texte <= 200)
        return {18, 580};
    if (longueur_texte <= 300)
        return {15, 380};
    return {12, 400};  // the smallest font has the larger step
}

tailles_texte tailles_pour_jetons(int nb_jetons)
{
    // Half the count, as a real number: 50 tokens are still 25.
    if (nb_jetons > 160)
        return {10, 300};
    if (nb_jetons > 50)
        return {13, 400};
    return {18, 580};
}

disposition disposer_mots(const QStringList &jetons, int longueur_texte,
                          const variante_disposition &v, const mesure_legende &mesure,
                          const mesure_legende &mesure_retour)
{
    disposition d;
    const tailles_texte tailles = v.tailles_selon == variante_disposition::tailles::nombre_jetons
                                      ? tailles_pour_jetons(int(jetons.size()))
                                      : tailles_pour_longueur(longueur_texte);
    d.taille_police = tailles.taille_police;
    d.interligne = tailles.interligne;

    int gauche = v.gauche_depart;
    int haut = v.haut_depart;
    auto nouvelle_ligne = [&] {
        gauche = v.gauche_depart;
        haut += d.interligne;
    };
    auto poser = [&](const QString &legende, int largeur, int jeton) {
        if (haut < v.limite_bas)
            d.etiquettes.append({legende, gauche, haut, largeur, jeton});
    };

    for (int j = 0; j < jetons.size() && haut < v.limite_bas; ++j) {
        const QString &jeton = jetons.at(j);
        if (jeton == u" " || jeton == u"  ")
            continue;

        if (v.paragraphe_a_part && jeton.contains(QLatin1Char('#'))) {
            // No wrap test inside such a token: its characters follow each other.
            for (const QChar c : jeton) {
                if (c == u'#') {
                    nouvelle_ligne();
                    continue;
                }
                const QString legende = QString(c) + QLatin1Char(' ');
                const int largeur = mesure(legende, d.taille_police, int(d.etiquettes.size()));
                poser(legende, largeur, j);
                gauche += largeur + v.ecart_paragraphe;
            }
            continue;
        }

        const QString legende = legende_du_jeton(jetons, j, v);
        const int indice = int(d.etiquettes.size());
        const int largeur = mesure(legende, d.taille_police, indice);
        if (v.test_retour == variante_disposition::retour::avant_pose) {
            const int largeur_retour = mesure_retour ? mesure_retour(legende, d.taille_police, indice) : largeur;
            if (!est_ponctuation_de_fin(legende) && gauche + largeur_retour > v.limite_droite)
                nouvelle_ligne();
            poser(legende, largeur, j);
            gauche += largeur + v.ecart_mot;
        } else {
            poser(legende, largeur, j);
            gauche += largeur + v.ecart_mot;
            const bool suivant_ponctuation = j + 1 < jetons.size() && est_ponctuation_suivante(jetons.at(j + 1));
            // The rebuilding screen adds the width once more to the new left: kept as it lays out.
            if (!suivant_ponctuation && gauche + largeur > v.limite_droite)
                nouvelle_ligne();
        }
    }
    return d;
}

QString joindre_legendes(const QStringList &legendes)
{
    QString texte;
    for (int i = 0; i < legendes.size(); ++i) {
        const QString mot = legendes.at(i).trimmed();
        texte += mot;
        if (i + 1 < legendes.size() && !mot.endsWith(QLatin1Char('\'')))
            texte += QLatin1Char(' ');
    }
    return texte;
}
