#include "disposition_mots.h"

#include <utility>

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

lignes_rangees ranger_en_lignes(const QList<element_ligne> &elements, const regle_lignes &regle)
{
    lignes_rangees r;
    r.positions.reserve(elements.size());
    int gauche = regle.gauche_depart;
    int haut = regle.haut_depart;
    auto nouvelle_ligne = [&] {
        gauche = regle.gauche_depart;
        haut += regle.interligne;
    };
    for (const element_ligne &e : elements) {
        for (int k = 0; k < e.sauts_avant; ++k)
            nouvelle_ligne();
        if (regle.quand == regle_lignes::test::avant_pose) {
            if (e.teste && gauche + e.largeur_retour > regle.limite_droite)
                nouvelle_ligne();
            r.positions.append({gauche, haut + e.decalage_haut});
            gauche += e.largeur + e.ecart_apres;
            continue;
        }
        r.positions.append({gauche, haut + e.decalage_haut});
        const int bord = (regle.quand == regle_lignes::test::apres_pose ? gauche : gauche + e.largeur + e.ecart_apres)
                         + e.largeur;
        gauche += e.largeur + e.ecart_apres;
        if (e.teste && bord > regle.limite_droite)
            nouvelle_ligne();
    }
    r.suite = {gauche, haut};
    return r;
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

    const bool avant_pose = v.test_retour == variante_disposition::retour::avant_pose;
    QList<element_ligne> elements;
    int sauts = 0;
    auto poser = [&](const QString &legende, int jeton, int ecart, bool teste) {
        const int indice = int(d.etiquettes.size());
        element_ligne e;
        e.largeur = mesure(legende, d.taille_police, indice);
        e.largeur_retour = avant_pose && teste && mesure_retour ? mesure_retour(legende, d.taille_police, indice) : e.largeur;
        e.ecart_apres = ecart;
        e.sauts_avant = std::exchange(sauts, 0);
        e.teste = teste;
        elements.append(e);
        d.etiquettes.append({legende, 0, 0, e.largeur, jeton});
    };

    for (int j = 0; j < jetons.size(); ++j) {
        const QString &jeton = jetons.at(j);
        if (jeton == u" " || jeton == u"  ")
            continue;

        if (v.paragraphe_a_part && jeton.contains(QLatin1Char('#'))) {
            // No wrap test inside such a token: its characters follow each other.
            for (const QChar c : jeton) {
                if (c == u'#')
                    ++sauts;
                else
                    poser(QString(c) + QLatin1Char(' '), j, v.ecart_paragraphe, false);
            }
            continue;
        }

        const QString legende = legende_du_jeton(jetons, j, v);
        // The rebuilding screen tests the new left plus the width: kept as it lays out.
        const bool teste = avant_pose ? !est_ponctuation_de_fin(legende)
                                      : !(j + 1 < jetons.size() && est_ponctuation_suivante(jetons.at(j + 1)));
        poser(legende, j, v.ecart_mot, teste);
    }

    regle_lignes regle;
    regle.gauche_depart = v.gauche_depart;
    regle.haut_depart = v.haut_depart;
    regle.limite_droite = v.limite_droite;
    regle.interligne = d.interligne;
    regle.quand = avant_pose ? regle_lignes::test::avant_pose : regle_lignes::test::apres_pose_suivant;
    const lignes_rangees r = ranger_en_lignes(elements, regle);
    for (int i = 0; i < d.etiquettes.size(); ++i) {
        d.etiquettes[i].gauche = r.positions.at(i).x();
        d.etiquettes[i].haut = r.positions.at(i).y();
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
