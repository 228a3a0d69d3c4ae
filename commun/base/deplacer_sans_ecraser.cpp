/*
 * Publishes a finished temporary file under its final name without replacing a file already there,
 * then drops the temporary name. It tries a hard link first, then a rename that refuses to
 * replace, then a check for the name followed by a plain rename.
 */
#include "deplacer_sans_ecraser.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int publier(const QByteArray &temporaire, const QByteArray &cible)
{
    // A hard link fails with EEXIST when the name exists, so the check and the publication are one
    // step. The temporary name stays behind until it is removed below.
    if (::link(temporaire.constData(), cible.constData()) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    // Some shares have no hard links: rename without replacing, or check then rename.
    if (::renameat2(AT_FDCWD, temporaire.constData(), AT_FDCWD, cible.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    // Last resort when neither call works: the name is checked, then renamed onto. The result is
    // 0, or rename's errno.
    if (::access(cible.constData(), F_OK) == 0)
        return EEXIST;
    return ::rename(temporaire.constData(), cible.constData()) == 0 ? 0 : errno;
}

} // namespace

int deplacer_sans_ecraser(const QString &temporaire, const QString &cible)
{
    const int resultat = publier(QFile::encodeName(temporaire), QFile::encodeName(cible));
    // Removed whatever happened. After a link it is only a second name of the file; after a rename
    // it is already gone; after a refusal the finished file is discarded.
    QFile::remove(temporaire);
    return resultat;
}
