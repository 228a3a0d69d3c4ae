#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <optional>

// Word-label layout: the tokens of a text become labels placed left to right
// in lines, in twips inside the screen's play area. Pure: the caller gives the
// width of a caption; the widgets only place what comes back.

struct tailles_texte {
    int taille_police;  // points
    int interligne;     // twips
};

// The one walk that puts labels or slots left to right in lines, in twips. Every
// layout of the suite goes through it; each screen gives its own measures and rules.
struct element_ligne {
    int largeur = 0;
    int largeur_retour = 0;    // width the test before placing looks at
    int ecart_apres = 0;       // gap to the next element on the same line
    int decalage_haut = 0;     // added to the line's top for this element only
    int sauts_avant = 0;       // lines started before it, whatever the test says
    bool teste = true;         // the wrap test runs for this element
};

struct regle_lignes {
    int gauche_depart = 0;
    int haut_depart = 0;
    int limite_droite = 0;
    int interligne = 0;
    // avant_pose: a new line already when left + width reaches the limit.
    bool limite_incluse = false;
    enum class test {
        avant_pose,          // a new line before the element when left + its test width passes the limit
        apres_pose,          // after placing: the next element starts a new line when its right edge passes
        apres_pose_suivant,  // after placing: when the next left plus its width passes
    };
    test quand = test::avant_pose;
};

// The walk one element at a time, for a caller that stops early.
class rangeur_lignes
{
public:
    explicit rangeur_lignes(const regle_lignes &regle)
        : regle_(regle), gauche_(regle.gauche_depart), haut_(regle.haut_depart) {}
    // Where the element stands; the walk moves on past it.
    QPoint poser(const element_ligne &e);
    void nouvelle_ligne();
    int haut() const { return haut_; }
    QPoint suite() const { return {gauche_, haut_}; }   // where a next element would stand

private:
    regle_lignes regle_;
    int gauche_;
    int haut_;
};

struct lignes_rangees {
    QList<QPoint> positions;   // left and top of each element
    QPoint suite;              // where a next element would have stood
};

lignes_rangees ranger_en_lignes(const QList<element_ligne> &elements, const regle_lignes &regle);

// Font size and line step by the text's length in characters, line ends included.
tailles_texte tailles_pour_longueur(int longueur_texte);
// Font size and line step by half the number of tokens, separators included.
tailles_texte tailles_pour_jetons(int nb_jetons);
// The writing workshop's page view: by the text's length, with its own steps.
tailles_texte tailles_pour_longueur_ecriture(int longueur_texte);

// How a screen lays its words out. The defaults are the reading screen's.
struct variante_disposition {
    int gauche_depart = 1100;
    int haut_depart = 885;
    int limite_droite = 6500;
    int ecart_mot = 20;           // after a word label
    int ecart_paragraphe = 50;    // after a label of a separator holding "#"

    // A separator holding "#" is laid one character per label, "#" starting a line.
    bool paragraphe_a_part = true;
    // "-" joins its neighbours: no space after "-" nor before it.
    bool regle_tiret = true;
    // Caption " " + token + " " instead of token + " ".
    bool legende_encadree = false;
    // With legende_encadree: "-", a label right after a "-" and one right before
    // a "-" take no spaces ("dis-moi" reads as one word).
    bool tiret_colle = false;
    // A caption whose first character (spaces aside) is one of these never
    // starts a line; a caption of spaces only neither.
    QString ponctuation_sans_retour = QStringLiteral(",;:!?.-");
    // A new line when left + width reaches the limit, not only when it passes it.
    bool limite_incluse = false;
    // Captions whose upper case holds this text are marked `surlignee`
    // (the empty text marks every caption); nothing marked without it.
    std::optional<QString> motif_surligne;

    // Where the wrap test stands.
    enum class retour { avant_pose, apres_pose };
    retour test_retour = retour::avant_pose;

    // No label is laid at or below this line (twips): it could not show. A page
    // of thousands of words then costs what the area shows, not its length.
    int limite_bas = std::numeric_limits<int>::max();
    // What chooses the font size and the line step.
    enum class tailles { longueur_texte, nombre_jetons, longueur_ecriture };
    tailles tailles_selon = tailles::longueur_texte;
};

// The writing workshop's page view: from (105, 120) up to `limite_droite`
// (7000 beside a picture, 9050 without), words framed by spaces but "-" joined,
// no gap, sizes by length (tailles_pour_longueur_ecriture).
variante_disposition variante_ecriture(int limite_droite);

// The reading workshop's exercise page: up to 6700, 50 after a word (the
// page lays its words above its buttons).
variante_disposition variante_exo();
// The two clozes: up to 6700, 40 after a word.
variante_disposition variante_closure();
// The rebuilding of the text: " token " captions, "#" and the hyphen laid as
// any token, wrap tested after placing at 5700, size from the token count.
variante_disposition variante_recons();

struct etiquette_disposee {
    QString legende;
    bool surlignee = false;
    int gauche = 0;     // twips
    int haut = 0;
    int largeur = 0;
    int jeton = 0;      // index of the token it comes from
};

struct disposition {
    int taille_police = 18;
    int interligne = 580;
    QList<etiquette_disposee> etiquettes;
};

// Width in twips of a caption drawn at a font size; `indice` is the label's number
// in the layout (a screen may measure another screen's label of the same number).
using mesure_legende = std::function<int(const QString &legende, int taille_police, int indice)>;

// `mesure_retour`, when given, is the width the wrap test uses instead of the label's own.
disposition disposer_mots(const QStringList &jetons, int longueur_texte,
                          const variante_disposition &variante, const mesure_legende &mesure,
                          const mesure_legende &mesure_retour = {});

// The sizes a variant chooses for a text.
tailles_texte tailles_variante(const variante_disposition &v, int nb_jetons, int longueur_texte);

// The captions a layout gives the tokens, every one of them, wherever the
// layout stops: what is heard and printed of a page that runs past its area.
QStringList legendes_des_jetons(const QStringList &jetons, const variante_disposition &v);

// The writing workshop's pupil's text: its captions as they stand (" word ", or
// the blank caption), from (105, 105), 50 apart, lines 550 apart; a new line
// before any caption whose right edge would pass 6600, the first of a line too.
disposition disposer_texte_eleve(const QStringList &legendes, const mesure_legende &mesure);

// The text handed to speech for a run of captions: each trimmed, joined by one
// space, none after an elided word ("L'" + "oiseau" gives "L'oiseau").
QString joindre_legendes(const QStringList &legendes);
