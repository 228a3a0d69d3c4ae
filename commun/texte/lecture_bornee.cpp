#include "lecture_bornee.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opened without waiting for a writer (a FIFO), then told by what was opened,
// not by the name, which may change meanwhile. -1 for anything but a regular file.
int ouvrir_fichier(const QString &chemin, qint64 &taille)
{
    if (chemin.isEmpty())
        return -1;
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat etat;
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return -1;
    }
    taille = etat.st_size;
    return fd;
}

// At most `maximum` bytes; `entier` when the file ends there. A file that
// grows while it is read stops at the bound all the same.
std::optional<DebutFichier> lire_ouvert(int fd, qint64 taille, qint64 maximum)
{
    DebutFichier lu;
    lu.octets.resize(qsizetype(std::min(maximum, taille) + 1));
    qint64 fait = 0;
    for (;;) {
        if (fait == lu.octets.size()) {
            if (fait > maximum)
                break;
            lu.octets.resize(qsizetype(std::min(maximum + 1, fait + 64 * 1024)));
        }
        const ssize_t n = ::read(fd, lu.octets.data() + fait, size_t(lu.octets.size() - fait));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        fait += n;
    }
    ::close(fd);
    lu.entier = fait <= maximum;
    lu.octets.resize(qsizetype(std::min(fait, maximum)));
    return lu;
}

} // namespace

std::optional<DebutFichier> lire_debut_fichier(const QString &chemin, qint64 maximum)
{
    qint64 taille = 0;
    const int fd = maximum < 0 ? -1 : ouvrir_fichier(chemin, taille);
    if (fd < 0)
        return std::nullopt;
    return lire_ouvert(fd, taille, maximum);
}

std::optional<QByteArray> lire_octets_fichier(const QString &chemin, qint64 maximum)
{
    qint64 taille = 0;
    const int fd = maximum < 0 ? -1 : ouvrir_fichier(chemin, taille);
    if (fd < 0)
        return std::nullopt;
    // Too long already: not read at all.
    if (taille > maximum) {
        ::close(fd);
        return std::nullopt;
    }
    std::optional<DebutFichier> lu = lire_ouvert(fd, taille, maximum);
    if (!lu || !lu->entier)
        return std::nullopt;
    return std::move(lu->octets);
}
