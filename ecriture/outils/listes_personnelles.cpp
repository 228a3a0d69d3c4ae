/*
 * Reads and writes the personal list files through the shared line reader and writer. Reading
 * keeps the list bounds and drops empty lines. The screen shows each entry with exactly one
 * leading space. Writing rewrites a file whole and adds fixed trailing empty lines.
 */
#include "listes_personnelles.h"

#include "texte/espaces.h"
#include "texte/fichier_texte.h"

#include <QDir>

QString fichier_liste(int k)
{
    return QStringLiteral("liste%1.txt").arg(k);
}

std::optional<QStringList> lire_entrees(const QString &chemin, int maximum)
{
    std::optional<QStringList> lignes = lire_lignes(chemin, bornes_liste_mots(maximum));
    if (!lignes)
        return std::nullopt;
    lignes->removeAll(QString());
    return lignes;
}

QString item_liste(const QString &ligne)
{
    qsizetype debut = 0;
    while (debut < ligne.size() && ligne.at(debut) == u' ')
        ++debut;
    // Only the leading spaces are replaced, for example "  chat " gives " chat ". The trailing
    // space stays.
    return u' ' + ligne.mid(debut);
}

QStringList items_liste(const QStringList &lignes)
{
    QStringList items;
    items.reserve(lignes.size());
    for (const QString &l : lignes)
        items << item_liste(l);
    return items;
}

bool ecrire_intitules(const QString &dossier_appli, const QStringList &intitules, QString *erreur)
{
    return ecrire_liste_lignes(QDir(dossier_appli).filePath(nom_fichier_intitules),
                         intitules + QStringList{QString(), QString()}, erreur);
}

bool ecrire_mots_liste(const QString &chemin, const QStringList &entrees, QString *erreur)
{
    QStringList lignes;
    lignes.reserve(entrees.size() + 1);
    for (const QString &e : entrees)
        lignes << sans_espaces_autour(e);
    lignes << QString();
    return ecrire_liste_lignes(chemin, lignes, erreur);
}
