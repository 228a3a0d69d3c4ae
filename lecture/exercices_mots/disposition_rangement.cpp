/*
 * Lays out word labels, syllables and their slots in lines, in twips, through `ranger_en_lignes`.
 * The first layouts try a full size and, if the last line ends too low, lay everything out again
 * by a smaller rule. The `replacer_` layouts use the size already chosen and keep a mark with the
 * element before it. `placer_camion` derives the truck's place from where a row ends.
 */
#include "disposition_rangement.h"

#include "ui/disposition_mots.h"

namespace {

// `depart` is where the first line starts, `limite` the right bound, `ecart` the gap after each
// element, `interligne` the step between lines. `decalage_impair` shifts odd-index elements
// vertically.
struct regle_rangee {
    QPoint depart;
    int limite;
    int ecart;
    int interligne;
    int decalage_impair = 0;
    bool signes_colles = false;   // no line starts with a slot showing a mark
};

bool montre_un_signe(const QString &legende)
{
    const QString t = legende.trimmed();
    // Trimmed first, so " ." counts as a mark; the legend must be exactly one of these characters.
    return t.size() == 1 && QStringLiteral(".,!?;:#").contains(t.at(0));
}

rangee ranger(const QStringList &legendes, double taille, const regle_rangee &r, const mesure_rangement &mesure)
{
    QList<element_ligne> elements;
    elements.reserve(legendes.size());
    for (int i = 0; i < legendes.size(); ++i) {
        element_ligne e;
        e.largeur = mesure(legendes.at(i), taille);
        e.ecart_apres = r.ecart;
        // Elements at odd indexes take the offset. With -500 for syllables, every second syllable
        // stands 500 twips higher.
        e.decalage_haut = i % 2 ? r.decalage_impair : 0;
        // An element followed by a lone mark is flagged as not tested. This is how `signes_colles`
        // stops a line from starting with the mark.
        e.teste = !(r.signes_colles && i + 1 < legendes.size() && montre_un_signe(legendes.at(i + 1)));
        elements.append(e);
    }
    regle_lignes regle;
    regle.gauche_depart = r.depart.x();
    regle.haut_depart = r.depart.y();
    regle.limite_droite = r.limite;
    regle.interligne = r.interligne;
    regle.quand = regle_lignes::test::apres_pose;
    const lignes_rangees l = ranger_en_lignes(elements, regle);
    return {taille, l.positions, l.suite};
}

// A layout that ends lower than `limite_basse` is made again by the second rule.
rangee ranger_ou_reduire(const QStringList &legendes, double taille, const regle_rangee &r, int limite_basse,
                         double taille_reduite, const regle_rangee &reduite, const mesure_rangement &mesure)
{
    const rangee premiere = ranger(legendes, taille, r, mesure);
    if (premiere.suite.y() <= limite_basse)
        return premiere;
    return ranger(legendes, taille_reduite, reduite, mesure);
}

const QPoint depart_cases{945, 3400};

} // namespace

rangee disposer_etiquettes_phrase(const QStringList &legendes, const mesure_rangement &mesure)
{
    const QPoint depart{945, 885};
    return ranger_ou_reduire(legendes, 18, {depart, 5000, 50, 550}, 1400, 13, {depart, 5000, 50, 500}, mesure);
}

rangee disposer_cases_phrase(const QStringList &legendes, const mesure_rangement &mesure)
{
    return ranger_ou_reduire(legendes, 18, {depart_cases, 5000, 50, 550}, 4600, 13, {depart_cases, 5000, 50, 500},
                             mesure);
}

rangee disposer_etiquettes_syllabes(const QStringList &legendes, const mesure_rangement &mesure)
{
    // Syllables stand alternately higher and lower, until they need two lines.
    const QPoint depart{945, 1285};
    // The second rule keeps size 18 but drops the alternating offset.
    return ranger_ou_reduire(legendes, 18, {depart, 5000, 50, 550, -500}, 1400, 18, {depart, 5000, 50, 500}, mesure);
}

rangee disposer_cases_syllabes(const QStringList &legendes, const mesure_rangement &mesure)
{
    return ranger_ou_reduire(legendes, 27.75, {depart_cases, 7000, 0, 550}, 4600, 18, {depart_cases, 7000, 0, 500},
                             mesure);
}

rangee replacer_cases_phrase(const QStringList &legendes, double taille, const mesure_rangement &mesure)
{
    // The line step follows the size: 550 from size 18 up, otherwise 500, as in the first and
    // reduced rules.
    return ranger(legendes, taille, {depart_cases, 5000, 50, taille >= 18 ? 550 : 500, 0, true}, mesure);
}

rangee replacer_cases_syllabes(const QStringList &legendes, double taille, const mesure_rangement &mesure)
{
    return ranger(legendes, taille, {depart_cases, 7000, 0, taille >= 18 ? 550 : 500, 0, true}, mesure);
}

place_camion placer_camion(int x_suite)
{
    // The width follows the row's end one for one, and the second value follows the width.
    const int largeur = x_suite + gauche_chargement - 1000;
    return {largeur, gauche_chargement + largeur - 800};
}
