/*
 * Turns the teacher's list file into words for the dictionary. lire_listemot reads a bounded start
 * of the file and splits it into lines. It drops lines holding a NUL or undecodable bytes, and the
 * cut last line. The rest goes to items_listemot, and the non-empty items that are short enough
 * are kept, sorted. mots_nouveaux then filters those against the dictionary's ListeMots, and
 * message_fin_import words the outcome from the counts ListeImport carries.
 */
#include "listemot.h"

#include "base/dico.h"
#include "texte/fichier_texte.h"
#include "texte/tri.h"

namespace {

bool blanc(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

QStringList items_listemot(const QStringList &lignes, int maximum)
{
    QStringList items;
    for (const QString &ligne : lignes) {
        qsizetype i = 0;
        const qsizetype n = ligne.size();
        // One item at least per line; a comma ends one and starts the next.
        do {
            // Checked before each item, so the limit counts empty items too and may stop in the
            // middle of a line.
            if (items.size() >= maximum)
                return items;
            while (i < n && blanc(ligne.at(i)))
                ++i;
            QString item;
            // A quoted item runs to the next double quote; without a closing one it takes the rest
            // of the line. Text between the closing quote and the next comma is dropped.
            if (i < n && ligne.at(i) == u'"') {
                const qsizetype fin = ligne.indexOf(u'"', i + 1);
                item = ligne.mid(i + 1, fin < 0 ? -1 : fin - i - 1);
                const qsizetype virgule = fin < 0 ? -1 : ligne.indexOf(u',', fin + 1);
                i = virgule < 0 ? n + 1 : virgule + 1;
            } else {
                const qsizetype virgule = ligne.indexOf(u',', i);
                item = ligne.mid(i, virgule < 0 ? -1 : virgule - i);
                while (!item.isEmpty() && blanc(item.back()))
                    item.chop(1);
                // Setting i to n + 1 ends the do-while. After a trailing comma, i equals n and one
                // more empty item follows: "a," gives "a" then "".
                i = virgule < 0 ? n + 1 : virgule + 1;
            }
            items << item;
        } while (i <= n);
    }
    return items;
}

ListeImport lire_listemot(const QString &chemin)
{
    ListeImport liste;
    // No more lines than items taken: a huge file costs no more than a list.
    const std::optional<TexteLu> lu = lire_debut_texte_lu(chemin, bornes_liste_mots(max_items_listemot));
    if (!lu)
        return liste;
    QStringList lignes = decouper_lignes(lu->texte);
    if (lu->fin_coupee) {
        liste.fin_coupee = true;
        // The cut character ended the text: the line it was on goes with it,
        // unless it started a line of its own.
        if (!lu->texte.endsWith(u'\n') && !lu->texte.endsWith(u'\r') && !lignes.isEmpty())
            lignes.removeLast();
    }
    QStringList lues;
    for (const QString &ligne : std::as_const(lignes)) {
        // A NUL is tested first, so a line holding both a NUL and a replacement character counts
        // only as a NUL line. A replacement character counts only when the reading flagged the
        // text as illisible, so one written in the file itself is kept.
        if (ligne.contains(QChar(0)))
            ++liste.lignes_nul;
        else if (lu->illisible && ligne.contains(QChar::ReplacementCharacter))
            ++liste.lignes_illisibles;
        else
            lues << ligne;
    }
    const QStringList items = items_listemot(lues);
    // Empty items count here although they are dropped below: a list whose items are all empty is
    // present but adds no words.
    liste.presente = !items.isEmpty() || liste.lignes_nul > 0 || liste.lignes_illisibles > 0 || liste.fin_coupee;
    for (const QString &item : items) {
        // The length is tested before emptiness; an empty item is neither counted nor kept.
        if (item.size() > longueur_mot_max)
            ++liste.trop_longs;
        else if (!item.isEmpty())
            liste.mots << item;
    }
    // Sorted in the same order that ListeMots::remplir uses for the dictionary's list.
    trier_liste(liste.mots);
    return liste;
}

QStringList mots_nouveaux(const QStringList &mots, const ListeMots &liste)
{
    QStringList nouveaux;
    // vus keeps only the first copy of a word the dictionary lacks. The input order is kept, so
    // sorted words stay sorted.
    QSet<QString> vus;
    for (const QString &m : mots)
        if (!liste.contient(m) && !vus.contains(m)) {
            vus.insert(m);
            nouveaux << m;
        }
    return nouveaux;
}

QString message_fin_import(int ajoutes, const ListeImport &liste)
{
    const bool laisses = liste.trop_longs > 0 || liste.lignes_nul > 0 || liste.lignes_illisibles > 0 || liste.fin_coupee;
    // Three cases: some words added; none added and nothing left out, so all were already there;
    // or none added while items or lines were left out, where "already there" might not hold.
    QString message = ajoutes > 0 ? u' ' + QString::number(ajoutes)
            + QStringLiteral(" mots ont été ajoutés au dictionnaire!")
        : !laisses ? QStringLiteral("Tous les mots de la liste externe, étaient déjà dans le dictionnaire!")
                   : QStringLiteral("Aucun mot n'a été ajouté au dictionnaire!");
    // One line per kind of line left out, in the singular or the plural (the
    // count takes the lowest %-number left in `plusieurs`).
    const auto compter = [&](int n, const QString &un, const QString &plusieurs) {
        // Example: two too-long items add the plural line, its %2 filled by n, since %1 was
        // already taken by longueur_mot_max.
        if (n == 1)
            message += u'\n' + un;
        else if (n > 1)
            message += u'\n' + plusieurs.arg(n);
    };
    compter(liste.trop_longs, QStringLiteral("1 mot de plus de %1 caractères n'a pas été ajouté.").arg(longueur_mot_max),
            QStringLiteral("%2 mots de plus de %1 caractères n'ont pas été ajoutés.").arg(longueur_mot_max));
    compter(liste.lignes_nul,
            QStringLiteral("1 ligne contenant un caractère nul n'a pas été lue : ce n'est pas du texte, ou le fichier "
                           "est écrit dans un codage que le programme ne reconnaît pas."),
            QStringLiteral("%1 lignes contenant un caractère nul n'ont pas été lues : ce n'est pas du texte, ou le "
                           "fichier est écrit dans un codage que le programme ne reconnaît pas."));
    compter(liste.lignes_illisibles,
            QStringLiteral("1 ligne n'a pas été lue : certains de ses octets ne forment aucun caractère dans le codage "
                           "du fichier."),
            QStringLiteral("%1 lignes n'ont pas été lues : certains de leurs octets ne forment aucun caractère dans le "
                           "codage du fichier."));
    // The cut end needs no count: it removes at most one line.
    if (liste.fin_coupee)
        message += QStringLiteral("\nLe fichier s'arrête au milieu d'un caractère (il a été coupé) : sa dernière "
                                  "ligne n'a pas été lue.");
    return message;
}
