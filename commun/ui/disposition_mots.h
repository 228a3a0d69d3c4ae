#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

// Word-label layout: the tokens of a text become labels placed left to right
// in lines, in twips inside the screen's play area. Pure: the caller gives the
// width of a caption; the widgets only place what comes back.

struct tailles_texte {
    int taille_police;  // points
    int interligne;     // twips
};

// Font size and line step by the text's length in characters, line ends included.
tailles_texte tailles_pour_longueur(int longueur_texte);
// Font size and line step by half the number of tokens, separators included.
tailles_texte tailles_pour_jetons(int nb_jetons);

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

    // Where the wrap test stands.
    enum class retour { avant_pose, apres_pose };
    retour test_retour = retour::avant_pose;

    // No label is laid at or below this line (twips): it could not show. A page
    // of thousands of words then costs what the area shows, not its length.
    int limite_bas = std::numeric_limits<int>::max();
    // What chooses the font size and the line step.
    enum class tailles { longueur_texte, nombre_jetons };
    tailles tailles_selon = tailles::longueur_texte;
};

struct etiquette_disposee {
    QString legende;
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

// The text handed to speech for a run of captions: each trimmed, joined by one
// space, none after an elided word ("L'" + "oiseau" gives "L'oiseau").
QString joindre_legendes(const QStringList &legendes);
