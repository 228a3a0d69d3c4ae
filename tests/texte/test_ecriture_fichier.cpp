#include "texte/ecriture_fichier.h"
#include "texte/fichier_texte.h"

#include "disque_plein.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void poser(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Each step of the write failing in turn, as a full disk or a broken share
// makes it fail: the old file stays whole, no temporary file is left, and the
// message says which file and why, in French.
TEST(EcritureFichier, ChaqueEtapeVerifiee)
{
    struct Cas {
        const char *etape;
        OperationsFichier operations;
        const char *cause;
    };
    OperationsFichier ecriture = operations_systeme(), ecriture_courte = operations_systeme(),
                      synchro = operations_systeme(), fermeture = operations_systeme(), renommage = operations_systeme();
    ecriture.ecrire = [](int, const void *, size_t) -> ssize_t { errno = ENOSPC; return -1; };
    // The disk takes the first bytes, then is full.
    ecriture_courte.ecrire = [](int fd, const void *o, size_t n) -> ssize_t {
        if (::lseek(fd, 0, SEEK_CUR) > 0) { errno = ENOSPC; return -1; }
        return ::write(fd, o, n < 3 ? n : 3);
    };
    synchro.synchroniser = [](int) { errno = EIO; return -1; };
    fermeture.fermer = [](int fd) { ::close(fd); errno = EDQUOT; return -1; };
    renommage.renommer = [](const char *, const char *) { errno = EACCES; return -1; };
    const Cas cas[] = {
        {"écriture", ecriture, "le disque est plein"},
        {"écriture en partie", ecriture_courte, "le disque est plein"},
        {"synchronisation", synchro, "erreur du disque"},
        {"fermeture", fermeture, "la place permise"},
        {"renommage", renommage, "l'accès est refusé"},
    };
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("pw.dat"));
    for (const Cas &c : cas) {
        poser(chemin, " 4130 \r\n");
        QString erreur;
        EXPECT_FALSE(ecrire_fichier_entier(chemin, QByteArray(" 9999 \r\n"), &erreur, c.operations)) << c.etape;
        EXPECT_EQ(contenu(chemin), QByteArray(" 4130 \r\n")) << c.etape;
        EXPECT_TRUE(erreur.contains(QStringLiteral("« pw.dat »"))) << c.etape;
        EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.cause))) << c.etape << ": " << erreur.toStdString();
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"pw.dat"})) << c.etape;
    }
    // With every step going through, the file is replaced and keeps its permissions.
    ::chmod(QFile::encodeName(chemin).constData(), 0640);
    QString erreur;
    ASSERT_TRUE(ecrire_fichier_entier(chemin, QByteArray(" 9999 \r\n"), &erreur)) << erreur.toStdString();
    EXPECT_EQ(contenu(chemin), QByteArray(" 9999 \r\n"));
    struct stat etat;
    ASSERT_EQ(::stat(QFile::encodeName(chemin).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"pw.dat"}));
}

// On a real full disk a word list is never emptied while success is reported.
TEST(EcritureFichier, DisquePleinGardeLAncienneListe)
{
    DisquePlein disque(64);
    if (!disque.pret())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString liste = disque.filePath(QStringLiteral("listemot.txt"));
    ASSERT_TRUE(ecrire_lignes(liste, {QStringLiteral("chat"), QStringLiteral("école")}));
    const QByteArray avant = contenu(liste);
    disque.remplir();
    QString erreur;
    EXPECT_FALSE(ecrire_lignes(liste, QStringList(2000, QStringLiteral("maison")), &erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("le disque est plein"))) << erreur.toStdString();
    EXPECT_EQ(contenu(liste), avant);
    EXPECT_EQ(QDir(disque.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"bourre", "listemot.txt"}));
}

} // namespace
