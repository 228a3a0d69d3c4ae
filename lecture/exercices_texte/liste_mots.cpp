/*
 * Gathers the helpers for dictation word lists: reading a file's text into entries, splitting an
 * entry into article and word, judging an edited list before saving, and converting line ends
 * between the file and the editor. It also holds the editor's messages and the help text. Only
 * space and tab count as blanks throughout.
 */
#include "liste_mots.h"

#include "noyau/fichiers_eleves.h"
#include "texte/fichier_texte.h"

namespace {

// Other whitespace, such as a non-breaking space, is kept as part of a word.
bool blanc(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString sans_blancs_au_debut(const QString &texte)
{
    qsizetype i = 0;
    while (i < texte.size() && blanc(texte.at(i)))
        ++i;
    return texte.mid(i);
}

// Trims the right end first, then the left; for example, "\t le chat  " gives "le chat".
QString sans_blancs(const QString &texte)
{
    qsizetype fin = texte.size();
    while (fin > 0 && blanc(texte.at(fin - 1)))
        --fin;
    return sans_blancs_au_debut(texte.left(fin));
}

} // namespace

QStringList lire_entrees_liste(const QString &texte)
{
    QStringList entrees;
    // Only the first `nb_lignes_liste_lues` lines are read, and a line that is blank after
    // trimming its start is dropped. Trailing blanks stay: "  le chat  " becomes "le chat  ".
    const QStringList lignes = decouper_lignes(texte).mid(0, nb_lignes_liste_lues);
    for (const QString &ligne : lignes) {
        const QString entree = sans_blancs_au_debut(ligne);
        if (!entree.isEmpty())
            entrees << entree;
    }
    return entrees;
}

// Splits at the first blank. "le chat" gives "le" and "chat"; "l' armoire" gives "l'" and
// "armoire"; "nous  allumons" gives "nous" and "allumons"; "a b c" gives "a" and "b c".
LigneDictee decouper_entree(const QString &entree)
{
    const QString e = sans_blancs(entree);
    qsizetype blanc_pos = -1;
    for (qsizetype i = 0; i < e.size() && blanc_pos < 0; ++i)
        if (blanc(e.at(i)))
            blanc_pos = i;
    LigneDictee ligne;
    if (blanc_pos < 0) {
        // A one-word entry gets a single space as its article; for example, "formidable" gives " "
        // and "formidable".
        ligne.article = QStringLiteral(" ");
        ligne.attendu = e;
    } else {
        ligne.article = sans_blancs(e.left(blanc_pos));
        ligne.attendu = sans_blancs(e.mid(blanc_pos + 1));
    }
    return ligne;
}

QList<LigneDictee> lignes_liste(const QStringList &entrees, const QList<int> &tirage)
{
    QList<LigneDictee> lignes;
    // An index past the end yields an empty entry, which becomes article " " with an empty word.
    for (int k : tirage)
        lignes << decouper_entree(entrees.value(k));
    return lignes;
}

VerdictListe verifier_liste_editee(const QString &texte)
{
    const qsizetype sauts = texte.count(u'\n');
    // In the file every line feed comes after a carriage return.
    const qsizetype longueur = texte.size() + sauts - texte.count(QLatin1String("\r\n"));
    if (longueur <= 9)
        return VerdictListe::vide;
    if (sauts < 8)
        return VerdictListe::trop_courte;
    return VerdictListe::acceptee;
}

QString texte_liste_a_ecrire(const QString &texte)
{
    // The box's text does not end with the last line feed, so one is added here.
    return texte + u'\n';
}

QString texte_pour_editeur(const QString &texte)
{
    QString t = texte;
    // The file's CRLF pairs become single LFs for the editor box.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

QString ecrire_liste_mots(const QString &dossier_appli, const QString &nom, const QString &texte)
{
    return ecrire_fichier_eleves(dossier_appli, nom, texte);
}

QString message_editeur_sans_fichier(const QString &nom, bool liste_eleve)
{
    // The two wordings are the ones teachers have always seen.
    return (liste_eleve ? QStringLiteral("Le fichier,") : QStringLiteral("Le fichier ")) + nom
        + QStringLiteral(", est vide");
}

const QString message_liste_vide = QStringLiteral("La liste est vide!");
const QString message_liste_trop_courte = QStringLiteral(
    "La liste doit comporter au moins 8 lignes et il faut aller à la ligne après la dernière ligne!");
const QString invite_editeur_liste = QStringLiteral("Voici les mots qui sont actuellement dans le fichier: ");
const QString titre_avertissement_liste = QStringLiteral("!");

QString texte_aide_listes()
{
    const QStringList lignes = {
        QStringLiteral("A LIRE ENTIEREMENT!"),
        QStringLiteral(" "),
        QStringLiteral("Ces mots sont dans un fichier qui porte le nom du groupe + <.txt>!"),
        QStringLiteral("ou le nom de l'élève + le nom du groupe + <.txt>!"),
        QStringLiteral("Un clic-droit sur l'icône du groupe ou de l'élève, permet d'éditer "),
        QStringLiteral("directement cette liste! "),
        QString(),
        QStringLiteral("STRUCTURE A RESPECTER OBLIGATOIREMENT!:"),
        QStringLiteral("2 mots maximum par ligne, pas de ponctuation ! "),
        QStringLiteral("Mettez un espace après l'apostrophe! "),
        QStringLiteral("8 lignes au minimum ! 40 lignes maximum ! Exemple:"),
        QStringLiteral("le chat"),
        QStringLiteral("le grenier"),
        QStringLiteral("l' armoire"),
        QStringLiteral("formidable"),
        QStringLiteral("sombre"),
        QStringLiteral("nous allumons"),
        QStringLiteral("la lumière"),
        QStringLiteral("le coffre"),
        QStringLiteral("les jouets"),
        QStringLiteral("Pour remplacer le fichier par une liste modifiée, il faut taper le mot de passe de l'enseignant."),
        QStringLiteral(" "),
        QStringLiteral("Ce fichier est au format texte. Vous pouvez aussi le créer avec "),
        QStringLiteral("un traitement de texte ou avec le WordPad en l'enregistrant"),
        QStringLiteral("au format texte, dans le sous-dossier eleves du dossier Quobrel !"),
    };
    return lignes.join(u'\n');
}
