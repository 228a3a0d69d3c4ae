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

QStringList items_listemot(const QString &texte, int maximum)
{
    QStringList items;
    for (const QString &ligne : decouper_lignes(texte)) {
        qsizetype i = 0;
        const qsizetype n = ligne.size();
        // One item at least per line; a comma ends one and starts the next.
        do {
            if (items.size() >= maximum)
                return items;
            while (i < n && blanc(ligne.at(i)))
                ++i;
            QString item;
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
    const auto texte = lire_debut_texte(chemin, bornes_liste_mots(max_items_listemot));
    if (!texte)
        return liste;
    const QStringList items = items_listemot(*texte);
    liste.presente = !items.isEmpty();
    for (const QString &item : items) {
        if (item.size() > longueur_mot_max)
            ++liste.trop_longs;
        else if (!item.isEmpty())
            liste.mots << item;
    }
    trier_liste(liste.mots);
    return liste;
}

QStringList mots_nouveaux(const QStringList &mots, const ListeMots &liste)
{
    QStringList nouveaux;
    QSet<QString> vus;
    for (const QString &m : mots)
        if (!liste.contient(m) && !vus.contains(m)) {
            vus.insert(m);
            nouveaux << m;
        }
    return nouveaux;
}

QString message_fin_import(int ajoutes, int trop_longs)
{
    QString message = ajoutes > 0 ? u' ' + QString::number(ajoutes)
            + QStringLiteral(" mots ont été ajoutés au dictionnaire!")
        : trop_longs == 0 ? QStringLiteral("Tous les mots de la liste externe, étaient déjà dans le dictionnaire!")
                          : QStringLiteral("Aucun mot n'a été ajouté au dictionnaire!");
    if (trop_longs == 1)
        message += QStringLiteral("\n1 mot de plus de %1 caractères n'a pas été ajouté.").arg(longueur_mot_max);
    else if (trop_longs > 1)
        message += QStringLiteral("\n%1 mots de plus de %2 caractères n'ont pas été ajoutés.")
                       .arg(trop_longs)
                       .arg(longueur_mot_max);
    return message;
}
