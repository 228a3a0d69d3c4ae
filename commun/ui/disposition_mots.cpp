/*
 * Lays the tokens of a text out as word labels in lines, in twips, and chooses the font size and
 * line step that go with them. parcourir_jetons turns tokens into captions and calls back for each
 * one. disposer_mots feeds those captions to a rangeur_lignes, whose left and top cursor opens new
 * lines by the rule the variant chooses. legendes_des_jetons walks the same tokens only to collect
 * the captions. ranger_en_lignes places a ready list of elements in one go, as
 * disposer_texte_eleve does.
 */
#include "disposition_mots.h"

#include "texte/decoupage.h"
#include "texte/espaces.h"

namespace {

// Example with the default ",;:!?.-": the caption " , " trims to "," and counts; "  " trims to
// empty and counts too.
bool est_ponctuation_de_fin(const QString &legende, const QString &ponctuation)
{
    // A caption of spaces only counts as punctuation: it never starts a line either.
    const QString t = sans_espaces_autour(legende);
    return t.isEmpty() || ponctuation.contains(t.at(0));
}

bool est_ponctuation_suivante(const QString &jeton)
{
    const QString t = sans_espaces_autour(jeton);
    return t == u"." || t == u"," || t == u"!" || t == u"?";
}

// Example with the defaults: "dis", "-", "moi" give "dis", "-", "moi ". With legende_encadree and
// tiret_colle, all three keep their bare text; without tiret_colle, each becomes " x ".
QString legende_du_jeton(const QStringList &jetons, int j, const variante_disposition &v, bool apres_tiret)
{
    const QString &jeton = jetons.at(j);
    const bool suivant_tiret = j + 1 < jetons.size() && jetons.at(j + 1) == u"-";
    if (v.legende_encadree) {
        if (v.tiret_colle && (jeton == u"-" || apres_tiret || suivant_tiret))
            return jeton;
        return QLatin1Char(' ') + jeton + QLatin1Char(' ');
    }
    if (v.regle_tiret) {
        if (jeton == u"-" || suivant_tiret)
            return jeton;
    }
    return jeton + QLatin1Char(' ');
}

// The captions the tokens become, in order, with the gap after each and
// whether the wrap test runs for it; `ligne` starts a line ("#"). The walk
// stops when `encore` says so.
template <typename Poser, typename Ligne, typename Encore>
void parcourir_jetons(const QStringList &jetons, const variante_disposition &v, Poser poser, Ligne ligne,
                      Encore encore)
{
    const bool avant_pose = v.test_retour == variante_disposition::retour::avant_pose;
    bool apres_tiret = false;  // the last token given a label was "-"
    // encore is checked before each token, so disposer_mots stops once the cursor has reached
    // limite_bas. It is not checked between the characters of a "#" token.
    for (int j = 0; j < jetons.size() && encore(); ++j) {
        const QString &jeton = jetons.at(j);
        // Tokens of one or two spaces get no label and leave apres_tiret as it was.
        if (jeton == u" " || jeton == u"  ")
            continue;

        if (v.paragraphe_a_part && jeton.contains(QLatin1Char('#'))) {
            // No wrap test inside such a token: its characters follow each other.
            for (const QChar c : jeton) {
                // Each "#" opens a line. Every other character, spaces included, gets its own
                // caption with a trailing space and ecart_paragraphe after it.
                if (c == u'#')
                    ligne();
                else
                    poser(QString(c) + QLatin1Char(' '), j, v.ecart_paragraphe, false);
            }
            continue;
        }

        const QString legende = legende_du_jeton(jetons, j, v, apres_tiret);
        apres_tiret = jeton == u"-";
        // Before placing, the test is skipped for a caption that starts with closing punctuation,
        // so that caption never opens a line. After placing, it is skipped for a token followed by
        // ".", ",", "!" or "?", so no break comes before that punctuation.
        const bool teste = avant_pose ? !est_ponctuation_de_fin(legende, v.ponctuation_sans_retour)
                                      : !(j + 1 < jetons.size() && est_ponctuation_suivante(jetons.at(j + 1)));
        poser(legende, j, v.ecart_mot, teste);
    }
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

tailles_texte tailles_pour_longueur_ecriture(int longueur_texte)
{
    if (longueur_texte <= 195)
        return {18, 380};
    if (longueur_texte <= 300)
        return {12, 360};
    return {10, 250};
}

tailles_texte tailles_variante(const variante_disposition &v, int nb_jetons, int longueur_texte)
{
    switch (v.tailles_selon) {
    case variante_disposition::tailles::nombre_jetons: return tailles_pour_jetons(nb_jetons);
    case variante_disposition::tailles::longueur_ecriture: return tailles_pour_longueur_ecriture(longueur_texte);
    case variante_disposition::tailles::longueur_texte: break;
    }
    return tailles_pour_longueur(longueur_texte);
}

variante_disposition variante_exo()
{
    variante_disposition v;
    v.limite_droite = 6700;
    v.ecart_mot = 50;
    return v;
}

variante_disposition variante_closure()
{
    variante_disposition v;
    v.limite_droite = 6700;
    v.ecart_mot = 40;
    v.ecart_paragraphe = 50;
    return v;
}

variante_disposition variante_recons()
{
    variante_disposition v;
    v.limite_droite = 5700;
    v.ecart_mot = 50;
    v.paragraphe_a_part = false;
    v.regle_tiret = false;
    v.legende_encadree = true;
    v.test_retour = variante_disposition::retour::apres_pose;
    v.tailles_selon = variante_disposition::tailles::nombre_jetons;
    return v;
}

variante_disposition variante_ecriture(int limite_droite)
{
    variante_disposition v;
    v.gauche_depart = 105;
    v.haut_depart = 120;
    v.limite_droite = limite_droite;
    v.ecart_mot = 0;
    v.ecart_paragraphe = 0;
    v.paragraphe_a_part = false;
    v.legende_encadree = true;
    v.tiret_colle = true;
    v.ponctuation_sans_retour = QStringLiteral(",;:!?.-\"«»");
    v.limite_incluse = true;
    v.tailles_selon = variante_disposition::tailles::longueur_ecriture;
    return v;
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

void rangeur_lignes::nouvelle_ligne()
{
    gauche_ = regle_.gauche_depart;
    haut_ += regle_.interligne;
}

QPoint rangeur_lignes::poser(const element_ligne &e)
{
    // Forced lines come first, so the wrap test below measures from the start of the fresh line.
    for (int k = 0; k < e.sauts_avant; ++k)
        nouvelle_ligne();
    // Example with limit 6500: at left 6000, a test width of 600 gives 6600 > 6500, so the element
    // starts a new line at gauche_depart. A total of exactly 6500 moves it only when
    // limite_incluse is set.
    if (regle_.quand == regle_lignes::test::avant_pose) {
        const int bord = gauche_ + e.largeur_retour;
        if (e.teste && (bord > regle_.limite_droite || (regle_.limite_incluse && bord == regle_.limite_droite)))
            nouvelle_ligne();
        const QPoint place(gauche_, haut_ + e.decalage_haut);
        gauche_ += e.largeur + e.ecart_apres;
        return place;
    }
    const QPoint place(gauche_, haut_ + e.decalage_haut);
    gauche_ += e.largeur + e.ecart_apres;
    // The rebuilding screen tests the new left plus the width: kept as it lays out.
    const int bord = (regle_.quand == regle_lignes::test::apres_pose ? place.x() : gauche_) + e.largeur;
    if (e.teste && bord > regle_.limite_droite)
        nouvelle_ligne();
    return place;
}

lignes_rangees ranger_en_lignes(const QList<element_ligne> &elements, const regle_lignes &regle)
{
    lignes_rangees r;
    r.positions.reserve(elements.size());
    rangeur_lignes rangeur(regle);
    for (const element_ligne &e : elements)
        r.positions.append(rangeur.poser(e));
    // The cursor after the last element, on a new line already if the after-placing test broke
    // there.
    r.suite = rangeur.suite();
    return r;
}

disposition disposer_mots(const QStringList &jetons, int longueur_texte,
                          const variante_disposition &v, const mesure_legende &mesure,
                          const mesure_legende &mesure_retour)
{
    disposition d;
    const tailles_texte tailles = tailles_variante(v, int(jetons.size()), longueur_texte);
    d.taille_police = tailles.taille_police;
    d.interligne = tailles.interligne;

    const bool avant_pose = v.test_retour == variante_disposition::retour::avant_pose;
    regle_lignes regle;
    regle.gauche_depart = v.gauche_depart;
    regle.haut_depart = v.haut_depart;
    regle.limite_droite = v.limite_droite;
    regle.interligne = d.interligne;
    regle.limite_incluse = v.limite_incluse;
    regle.quand = avant_pose ? regle_lignes::test::avant_pose : regle_lignes::test::apres_pose_suivant;
    rangeur_lignes rangeur(regle);

    const auto poser = [&](const QString &legende, int jeton, int ecart, bool teste) {
        const bool surlignee = v.motif_surligne && legende.toUpper().contains(*v.motif_surligne);
        const int indice = int(d.etiquettes.size());
        element_ligne e;
        e.largeur = mesure(legende, d.taille_police, indice);
        // A separate test width is measured only when the test runs before placing and applies to
        // this caption; otherwise the label's own width is used.
        e.largeur_retour = avant_pose && teste && mesure_retour ? mesure_retour(legende, d.taille_police, indice) : e.largeur;
        e.ecart_apres = ecart;
        e.teste = teste;
        const QPoint place = rangeur.poser(e);
        // A label at or below limite_bas is measured and moves the cursor but is not kept, so
        // indice counts kept labels only, while jeton keeps the token's index.
        if (place.y() < v.limite_bas)
            d.etiquettes.append({legende, surlignee, place.x(), place.y(), e.largeur, jeton});
    };
    parcourir_jetons(jetons, v, poser, [&] { rangeur.nouvelle_ligne(); }, [&] { return rangeur.haut() < v.limite_bas; });
    return d;
}

QStringList legendes_des_jetons(const QStringList &jetons, const variante_disposition &v)
{
    QStringList legendes;
    parcourir_jetons(
        jetons, v, [&](const QString &legende, int, int, bool) { legendes.append(legende); }, [] {},
        [] { return true; });
    return legendes;
}

disposition disposer_texte_eleve(const QStringList &legendes, const mesure_legende &mesure)
{
    disposition d;
    d.taille_police = 18;
    d.interligne = 550;
    regle_lignes regle;
    regle.gauche_depart = 105;
    regle.haut_depart = 105;
    regle.limite_droite = 6600;
    regle.interligne = d.interligne;
    QList<element_ligne> elements;
    elements.reserve(legendes.size());
    for (int i = 0; i < legendes.size(); ++i) {
        element_ligne e;
        e.largeur = e.largeur_retour = mesure(legendes.at(i), d.taille_police, i);
        e.ecart_apres = 50;
        elements.append(e);
    }
    // Positions come back in the order of the elements, so index i matches caption i in the loop
    // below.
    const lignes_rangees r = ranger_en_lignes(elements, regle);
    d.etiquettes.reserve(legendes.size());
    for (int i = 0; i < legendes.size(); ++i) {
        etiquette_disposee e;
        e.legende = legendes.at(i);
        e.gauche = r.positions.at(i).x();
        e.haut = r.positions.at(i).y();
        e.largeur = elements.at(i).largeur;
        e.jeton = i;
        d.etiquettes.append(e);
    }
    return d;
}

QString joindre_legendes(const QStringList &legendes)
{
    QString texte;
    for (int i = 0; i < legendes.size(); ++i) {
        const QString mot = sans_espaces_autour(legendes.at(i));
        texte += mot;
        // No space is added after the last caption or after one ending in an apostrophe. A caption
        // that trims to empty adds nothing itself but is still followed by a space.
        if (i + 1 < legendes.size() && (mot.isEmpty() || !est_apostrophe(mot.back())))
            texte += QLatin1Char(' ');
    }
    return texte;
}
