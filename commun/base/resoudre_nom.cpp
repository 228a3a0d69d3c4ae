#include "resoudre_nom.h"

#include <QDir>
#include <QFileInfo>

QString resoudre_nom(const QString &dossier, const QString &nom)
{
    if (nom.isEmpty())
        return {};
    const QDir d(dossier);
    const QString exact = d.filePath(nom);
    if (QFileInfo::exists(exact))
        return exact;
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
