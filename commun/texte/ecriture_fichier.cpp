/*
 * Replaces a whole file through a temporary one that mkostemp makes in the same folder: its mode
 * is set, the bytes are written, synced, closed and renamed over the target, then the folder is
 * synced. Writing, syncing, closing and renaming go through an OperationsFichier table so a test
 * can make one step fail; the other calls are made directly. Every failure unlinks the temporary
 * file and turns errno into a French message naming the file.
 */
#include "ecriture_fichier.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString tr_ecriture(const char *texte)
{
    return QCoreApplication::translate("Fichiers", texte);
}

ssize_t ecrire_systeme(int fd, const void *octets, size_t taille)
{
    return ::write(fd, octets, taille);
}

int synchroniser_systeme(int fd)
{
    return ::fsync(fd);
}

int fermer_systeme(int fd)
{
    return ::close(fd);
}

int renommer_systeme(const char *de, const char *vers)
{
    return ::rename(de, vers);
}

// The new file keeps the old one's permissions; a new one gets the usual ones.
mode_t droits_pour(const QByteArray &cible)
{
    struct stat etat;
    if (::stat(cible.constData(), &etat) == 0)
        return etat.st_mode & 07777;
    // The mask can only be read by setting it, so it is put back at once; with a mask of 022 a new
    // file gets 0644.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

} // namespace

OperationsFichier operations_systeme()
{
    return {ecrire_systeme, synchroniser_systeme, fermer_systeme, renommer_systeme};
}

QString cause_erreur_systeme(int numero)
{
    switch (numero) {
    case ENOSPC:
        return tr_ecriture("le disque est plein");
    case EDQUOT:
        return tr_ecriture("la place permise sur le disque est épuisée");
    case EACCES:
    case EPERM:
        return tr_ecriture("l'accès est refusé");
    case EROFS:
        return tr_ecriture("le disque est en lecture seule");
    case EIO:
        return tr_ecriture("erreur du disque");
    case ENOENT:
    case ENOTDIR:
        return tr_ecriture("le dossier est introuvable");
    case EISDIR:
        return tr_ecriture("c'est un dossier");
    case ENAMETOOLONG:
        return tr_ecriture("le nom est trop long");
    default:
        return tr_ecriture("erreur système %1").arg(numero);
    }
}

QString message_fichier_non_enregistre(const QString &nom_fichier, const QString &cause)
{
    return tr_ecriture("Le fichier « %1 » n'a pas pu être enregistré (%2) : l'ancien est resté tel quel.")
        .arg(nom_fichier, cause);
}

bool ecrire_fichier_entier(const QString &chemin, const QByteArray &octets, QString *erreur,
                           const OperationsFichier &operations)
{
    const QFileInfo info(chemin);
    // Fills erreur only when one is given, and returns false so each failure can return it
    // directly.
    const auto echouer = [&](int numero) {
        if (erreur)
            *erreur = message_fichier_non_enregistre(info.fileName(), cause_erreur_systeme(numero));
        return false;
    };
    if (info.isDir())
        return echouer(EISDIR);
    const QByteArray cible = QFile::encodeName(info.absoluteFilePath());
    // The temporary file is in the target's folder so the rename stays on one file system;
    // mkostemp replaces the six X with a unique suffix.
    QByteArray temporaire = QFile::encodeName(info.absolutePath() + u'/' + prefixe_ecriture_temporaire) + "XXXXXX";
    const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (fd < 0)
        return echouer(errno);
    // ouvert says whether fd still needs closing; the temporary file is removed in every case.
    const auto abandonner = [&](int numero, bool ouvert) {
        if (ouvert)
            ::close(fd);
        ::unlink(temporaire.constData());
        return echouer(numero);
    };
    if (::fchmod(fd, droits_pour(cible)) != 0)
        return abandonner(errno, true);

    // Written whole (a write may take only part), then on the disk before it takes the name.
    qsizetype fait = 0;
    while (fait < octets.size()) {
        // fait advances by what each write took: 10000 bytes may go as 8192, then 1808.
        const ssize_t n = operations.ecrire(fd, octets.constData() + fait, size_t(octets.size() - fait));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes would loop forever, so it counts as a full disk.
        if (n <= 0)
            return abandonner(n < 0 ? errno : ENOSPC, true);
        fait += n;
    }
    if (operations.synchroniser(fd) != 0)
        return abandonner(errno, true);
    if (operations.fermer(fd) != 0) {
        const int numero = errno;
        // A failed close is not retried; only the temporary file is removed.
        return abandonner(numero, false);
    }
    if (operations.renommer(temporaire.constData(), cible.constData()) != 0)
        return abandonner(errno, false);
    // The new name itself on the disk; a folder that cannot be synced (some shares) is not an error.
    const int dossier = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
        ::fsync(dossier);
        ::close(dossier);
    }
    // Success once the rename is done, whether or not the folder could be synced.
    return true;
}
