/*
 * Reads and writes the pupil's known-words file and keeps its entries in memory.
 * lire_champs_mots_connus and texte_mots_connus are the two directions of the file format, and
 * lire_mots_connus and stocker_mots wrap them around the pupils' file that fichier_mots_connus
 * names. MotsConnus holds the entries sorted: ajouter_lues fills it after a read, then
 * ajouter_si_absente and retirer follow the answers, both relying on the list staying in
 * trier_liste's order.
 */
#include "mots_connus.h"

#include "fichiers_eleves.h"
#include "texte/fichier_texte.h"
#include "texte/tri.h"

#include <algorithm>

namespace {

// Only space and tab count as blanks, so any other whitespace stays part of a field.
bool est_blanc(QChar c) { return c == u' ' || c == u'\t'; }
bool est_fin_ligne(QChar c) { return c == u'\n' || c == u'\r'; }

} // namespace

QStringList lire_champs_mots_connus(const QString &texte)
{
    QStringList champs;
    const qsizetype n = texte.size();
    qsizetype i = 0;
    // Each pass reads one field: leading blanks skipped, the field taken, then its terminator
    // stepped over.
    while (i < n) {
        while (i < n && est_blanc(texte.at(i)))
            ++i;
        if (i >= n)
            break;
        QString champ;
        if (texte.at(i) == u'"') {
            // With no closing quote the field runs to the end of the text. Example: `"a, b"x,c`
            // gives "a, b" (the x dropped), then "c".
            const qsizetype fin = texte.indexOf(u'"', i + 1);
            const qsizetype apres = fin < 0 ? n : fin;
            champ = texte.mid(i + 1, apres - i - 1);
            i = apres < n ? apres + 1 : n;
            // What follows the closing quote, up to the end of the field, is dropped.
            while (i < n && texte.at(i) != u',' && !est_fin_ligne(texte.at(i)))
                ++i;
        } else {
            const qsizetype debut = i;
            while (i < n && texte.at(i) != u',' && !est_fin_ligne(texte.at(i)))
                ++i;
            champ = texte.mid(debut, i - debut);
        }
        // CR LF is two terminators: the empty field between them is dropped below, so line ends
        // never yield entries.
        if (i < n)
            ++i;  // the comma or the line end
        if (!champ.isEmpty())
            champs.append(champ);
    }
    return champs;
}

QString texte_mots_connus(const QStringList &entrees)
{
    QString texte;
    for (const QString &entree : entrees) {
        // Entries without a comma are written bare, since only a comma would split them on
        // reading.
        if (entree.contains(u','))
            texte += u'"' + entree + u'"';
        else
            texte += entree;
        texte += QStringLiteral("\r\n");
    }
    // The final empty line reads back as nothing, because empty fields are skipped.
    texte += QStringLiteral("\r\n");
    return texte;
}

QString entree_mot_connu(const QString &article, const QString &mot)
{
    // An empty article gives " chat", which loses its leading blank and becomes "chat"; blanks at
    // the end are kept.
    const QString entree = article + u' ' + mot;
    qsizetype debut = 0;
    while (debut < entree.size() && est_blanc(entree.at(debut)))
        ++debut;
    return entree.mid(debut);
}

QString mot_sans_article(const QString &entree)
{
    // Example: "le chat" gives "chat", and "chat" alone stays "chat".
    const qsizetype blanc = entree.indexOf(u' ');
    return blanc < 0 ? entree : entree.mid(blanc + 1);
}

void MotsConnus::ajouter_lues(const QStringList &entrees)
{
    // Duplicates are kept; the whole list is sorted again after the append.
    entrees_.append(entrees);
    trier_liste(entrees_);
}

void MotsConnus::ajouter_si_absente(const QString &entree)
{
    // The file is Windows-1252: a word it cannot hold would come back as
    // another word, and be added again at each right answer.
    if (entrees_.contains(entree) || !caractere_hors_windows1252(entree).isEmpty())
        return;
    // upper_bound needs entrees_ already in avant_dans_liste order, which ajouter_lues and this
    // insertion keep; the new entry goes after any equal ones.
    entrees_.insert(std::upper_bound(entrees_.begin(), entrees_.end(), entree, avant_dans_liste), entree);
}

void MotsConnus::retirer(const QString &entree)
{
    // Every copy goes, including duplicates that came from the file.
    entrees_.removeAll(entree);
}

QString message_erreur_mots_connus(const QString &description)
{
    return QStringLiteral("Erreur=") + description;
}

LectureMotsConnus lire_mots_connus(const QString &dossier_appli, const QString &groupe, const QString &eleve)
{
    LectureMotsConnus lecture;
    const LectureFichier fichier = lire_fichier_eleves(dossier_appli, fichier_mots_connus(groupe, eleve));
    // No file: lue stays true and entrees empty, so the pupil starts with no words.
    if (!fichier.existe)
        return lecture;
    if (!fichier.texte) {
        lecture.lue = false;
        lecture.erreur = fichier.erreur;
        return lecture;
    }
    lecture.entrees = lire_champs_mots_connus(*fichier.texte);
    return lecture;
}

QString stocker_mots(const QString &dossier_appli, const QString &groupe, const QString &eleve,
                     const QStringList &entrees)
{
    return ecrire_fichier_eleves(dossier_appli, fichier_mots_connus(groupe, eleve), texte_mots_connus(entrees));
}
