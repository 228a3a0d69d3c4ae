/*
 * Finds a folder entry by name while ignoring letter case: first the exact name, then the folder's
 * entries in name order. resoudre_chemin applies this to the last part of a path and keeps the
 * path unchanged when nothing matches. fichier_du_dossier also requires a bare name and a regular
 * file whose real path lies inside the folder.
 */
#include "resoudre_nom.h"

#include <QDir>
#include <QFileInfo>

QString resoudre_nom(const QString &dossier, const QString &nom)
{
    // Rejects an empty name, since filePath would otherwise return the folder itself.
    if (nom.isEmpty())
        return {};
    const QDir d(dossier);
    const QString exact = d.filePath(nom);
    if (QFileInfo::exists(exact))
        return exact;
    // Hidden and system entries are listed too. Sorting by name means the same entry wins among
    // several case variants.
    const QStringList entrees = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    for (const QString &entree : entrees)
        if (entree.compare(nom, Qt::CaseInsensitive) == 0)
            return d.filePath(entree);
    return {};
}

QString resoudre_chemin(const QString &chemin)
{
    const QFileInfo info(chemin);
    const QString trouve = resoudre_nom(info.path(), info.fileName());
    return trouve.isEmpty() ? chemin : trouve;
}

QString fichier_du_dossier(const QString &dossier, const QString &nom)
{
    if (nom.isEmpty() || nom == u"." || nom == u".." || nom.contains(u'/') || nom.contains(u'\\'))
        return {};
    const QString chemin = resoudre_nom(dossier, nom);
    if (chemin.isEmpty())
        return {};
    const QFileInfo info(chemin);
    if (!info.isFile())
        return {};
    // Canonical paths resolve links, and they are empty for a missing path. The trailing "/" keeps
    // a folder such as "/a/bc" from passing as a child of "/a/b".
    const QString reel = info.canonicalFilePath();
    const QString dossier_reel = QFileInfo(dossier).canonicalFilePath();
    if (reel.isEmpty() || dossier_reel.isEmpty() || !reel.startsWith(dossier_reel + u'/'))
        return {};
    return chemin;
}
