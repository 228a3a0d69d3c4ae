/*
 * Reads, draws from, edits and saves the teacher's syllable word list. lire_syllabes keeps up to
 * nb_lignes_lues_max lines. It drops each line's leading spaces, keeps only lines longer than
 * three characters, and adds one trailing space to each kept line. tire_syllabe takes a random
 * line out of that list, so repeated draws never repeat a line. The editor's pair works on the raw
 * file: lire_liste_a_editer turns every line break into "\n", and enregistrer_liste_syllabes adds
 * a final CR LF before handing the text to ecrire_liste.
 */
#include "liste_syllabes.h"

#include "texte/fichier_texte.h"

const QString nom_liste_syllabes = QStringLiteral("syllabes.txt");

liste_syllabes lire_syllabes(const QString &chemin)
{
    liste_syllabes liste;
    // A missing result means the file could not be read: the list comes back empty with illisible
    // set.
    const std::optional<QStringList> lignes = lire_lignes(chemin, bornes_liste_mots(nb_lignes_lues_max));
    if (!lignes) {
        liste.illisible = true;
        return liste;
    }
    for (const QString &ligne : *lignes) {
        // Only plain spaces are skipped, not tabs. For "  do/mi", debut ends at 2, leaving 5
        // characters, so the line is kept as "do/mi ".
        qsizetype debut = 0;
        while (debut < ligne.size() && ligne.at(debut) == u' ')
            ++debut;
        // Tested without the leading spaces: a line of spaces is no word.
        if (ligne.size() - debut > 3)
            liste.lignes.append(ligne.mid(debut) + QLatin1Char(' '));
    }
    return liste;
}

QString tire_syllabe(QStringList &lignes, const std::function<double()> &hasard)
{
    if (lignes.isEmpty())
        return QString();
    // k stays inside the list while hasard() is below 1. With 5 lines and 0.42, k is 2, and takeAt
    // removes that line so it cannot be drawn again.
    const int k = static_cast<int>(lignes.size() * hasard());
    return lignes.takeAt(k);
}

std::optional<QString> lire_liste_a_editer(const QString &chemin)
{
    std::optional<QString> texte = lire_debut_texte(chemin, bornes_liste_mots(-1));
    if (texte) {
        // CR LF is replaced first so each Windows break becomes one "\n". Replacing lone CR first
        // would turn it into two.
        texte->replace(QLatin1String("\r\n"), QLatin1String("\n"));
        texte->replace(u'\r', u'\n');
    }
    return texte;
}

bool enregistrer_liste_syllabes(const QString &chemin, const QString &texte)
{
    // The final CR LF ends the last line, which the box's text does not end with.
    return ecrire_liste(chemin, texte + QLatin1String("\r\n"));
}

QString aide_syllabes()
{
    return QStringList{
        QStringLiteral("Cet exercice utilise les mots du fichier <syllabes.txt>!"),
        QStringLiteral("Ce fichier est au format texte. Vous pouvez le créer avec "),
        QStringLiteral("un traitement de texte ou avec le WordPad en l'enregistrant"),
        QStringLiteral("au format texte, dans le dossier de Quobrel !"),
        QStringLiteral("Un Clic-droit sur le bouton <?> permet d'éditer directement "),
        QStringLiteral("la liste! MOT de PASSE, pour valider:"),
        QStringLiteral("STRUCTURE: 1 mot par ligne, tapé en séparant les syllabes avec "),
        QStringLiteral("un slash (/)! 8 mots au minimum ! 100 mots au maximum ! Exemple:"),
        QStringLiteral("do/mi/no"),
        QStringLiteral("ca/de/nas"),
        QStringLiteral("for/mi/da/ble"),
        QStringLiteral("sa/la/de"),
        QStringLiteral("cro/co/di/le"),
        QStringLiteral("car/na/val"),
        QStringLiteral("cor/ni/chon"),
        QStringLiteral("ca/ma/ra/de"),
        QString(),
        QStringLiteral("ATTENTION! Certaines syllabes ne sont pas lues correctement!"),
    }.join(u'\n');
}

QString message_liste_non_enregistree()
{
    return QStringLiteral("Le fichier <") + nom_liste_syllabes + QStringLiteral("> n'a pas pu être enregistré!");
}
