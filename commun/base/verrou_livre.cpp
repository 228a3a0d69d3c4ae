#include "verrou_livre.h"

#include "resoudre_nom.h"
#include "texte/nom_fichier.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <climits>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bounds a chain of links, as the system does (a loop never ends).
constexpr int liens_suivis_max = 40;

// The book's file itself: a symbolic link followed to the end of its chain, so
// that every name of one file shares one lock. A link to a missing file leads
// to where that file would be; nothing for a loop. The path is not cleaned: ".."
// after a linked folder is the system's to resolve.
std::optional<QString> fichier_du_livre(const QString &chemin_livre)
{
    QString chemin = QFileInfo(chemin_livre).absoluteFilePath();
    for (int i = 0; i <= liens_suivis_max; ++i) {
        char cible[PATH_MAX];
        const ssize_t n = ::readlink(QFile::encodeName(chemin).constData(), cible, sizeof cible);
        if (n < 0 || size_t(n) >= sizeof cible)
            return chemin;
        const QString suite = QFile::decodeName(QByteArray(cible, n));
        chemin = suite.startsWith(u'/') ? suite : chemin.left(chemin.lastIndexOf(u'/') + 1) + suite;
    }
    return std::nullopt;
}

std::optional<QString> chemin_verrou(const QString &chemin_livre)
{
    const std::optional<QString> fichier = fichier_du_livre(chemin_livre);
    if (!fichier)
        return std::nullopt;
    const qsizetype barre = fichier->lastIndexOf(u'/');
    return fichier->left(barre + 1) + u'.' + fichier->mid(barre + 1) + QStringLiteral(".verrou");
}

int ouvrir_verrou(const QString &chemin_livre)
{
    const std::optional<QString> verrou = chemin_verrou(chemin_livre);
    if (!verrou)
        return -1;
    // A lock is never a link: creating through one would make a file wherever
    // it leads, outside the folder; nor a FIFO or a device, never waited on.
    const int fd = ::open(QFile::encodeName(*verrou).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    struct stat etat;
    if (fd >= 0 && (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

VerrouLivre::~VerrouLivre()
{
    rendre();
}

bool VerrouLivre::prendre(const QString &chemin)
{
    rendre();
    const int fd = ouvrir_verrou(chemin);
    if (fd < 0)
        return false;
    // A deletion holds the lock only for the time of an unlink.
    QDeadlineTimer limite(2000);
    while (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || limite.hasExpired()) {
            ::close(fd);
            return false;
        }
        QThread::msleep(10);
    }
    fd_ = fd;
    return true;
}

void VerrouLivre::rendre()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

ResultatSuppression supprimer_livre(const QString &dossier, const QString &nom, QString *erreur)
{
    // Only a book of the folder, by its bare name: never another file, nor one elsewhere.
    if (!nom_sur_pour_fichier(nom) || !est_livre(nom)) {
        if (erreur)
            *erreur = QCoreApplication::translate("Base", "« %1 » n'est pas le nom d'un livre.").arg(nom);
        return ResultatSuppression::echec;
    }
    const QString chemin = resoudre_nom(dossier, nom);
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) {
        if (erreur)
            *erreur = QCoreApplication::translate("Base", "Le livre « %1 » est introuvable.").arg(nom);
        return ResultatSuppression::absent;
    }
    const bool est_lien = QFileInfo(chemin).isSymLink();
    const int fd = ouvrir_verrou(chemin);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        if (erreur)
            *erreur = QCoreApplication::translate("Base", "Ce livre est actuellement utilisé!");
        return ResultatSuppression::en_service;
    }
    ResultatSuppression resultat = ResultatSuppression::supprime;
    if (::unlink(QFile::encodeName(chemin).constData()) != 0) {
        resultat = errno == EACCES || errno == EPERM || errno == EROFS ? ResultatSuppression::dossier_protege
                                                                        : ResultatSuppression::echec;
        if (erreur)
            *erreur = (resultat == ResultatSuppression::dossier_protege
                           ? QCoreApplication::translate("Base", "Le livre « %1 » n'a pas pu être supprimé : son "
                                                                 "dossier ne peut pas être modifié.")
                           : QCoreApplication::translate("Base", "Le livre « %1 » n'a pas pu être supprimé."))
                          .arg(QFileInfo(chemin).fileName());
    } else if (!est_lien) {
        // A link deleted leaves its file, and the file's lock, to its other names.
        QFile::remove(*chemin_verrou(chemin));
        QFile::remove(chemin + QStringLiteral("-journal"));
    }
    if (fd >= 0)
        ::close(fd);
    return resultat;
}

bool est_livre(const QString &chemin)
{
    return chemin.endsWith(QStringLiteral(".bib"), Qt::CaseInsensitive);
}
