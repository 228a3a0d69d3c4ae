// What writes killed before their end leave in the application folder, removed at start-up.

#include "base/restes.h"

#include "../commun/fichier_essai.h"
#include "base_essai.h"

#include <QDateTime>
#include <QDir>

namespace {

void fichier(const QTemporaryDir &dossier, const QString &nom, const QByteArray &octets, int age_s)
{
    QFile f(dossier.filePath(nom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.flush();
    f.setFileTime(QDateTime::currentDateTime().addSecs(-age_s), QFileDevice::FileModificationTime);
}

} // namespace

TEST(Restes, PlusVieuxQueDixMinutesEnleves)
{
    QTemporaryDir dossier;
    const auto journal = [&](const char *nom) { return QFile::encodeName(dossier.filePath(QString::fromUtf8(nom))); };
    // A journal after its commit starts with zeros; one that may still be rolled back does not.
    const QByteArray vide(512, '\0');
    const QByteArray chaud = QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8) + QByteArray(504, '\x01');
    fichier(dossier, QStringLiteral("ELEVES.MDB-journal"), vide, 3600);
    fichier(dossier, QStringLiteral("ELEVES.MDB.attente-journal"), vide, 3600);
    fichier(dossier, QStringLiteral("Autre.MDB-journal"), chaud, 3600);
    const QByteArray fini = journal("ELEVES.MDB-journal") + '\0' + journal("ELEVES.MDB.attente-journal") + '\0';
    const QByteArray pendant = journal("ELEVES.MDB-journal") + '\0' + journal("Autre.MDB-journal") + '\0';
    const struct {
        const char *nom;
        QByteArray octets;
        int age_s;
        bool enleve;
    } cas[] = {
        {".qbecr-a1B2c3", "mots", 3600, true},
        {".qbecr-x9y8z7", "mots", 5, false},           // a save running now
        {".qbcopie-3k9z.tmp", "copie", 3600, true},
        {"ELEVES.MDB-mj1A2B3C94F", fini, 3600, true},
        {"ELEVES.MDB-mj0000009AA", fini, 5, false},     // a merge running now
        {"ELEVES.MDB-mjABCDEF900", pendant, 3600, false},  // still the commit point of a journal
        {"ELEVES.MDB-mj1A2B3C94F.txt", fini, 3600, false},
        {"qbecr-mots.txt", "mots", 3600, false},
        {"liste1.txt", "chat", 86400, false},
    };
    for (const auto &c : cas)
        fichier(dossier, QString::fromUtf8(c.nom), c.octets, c.age_s);
    int attendus = 0;
    for (const auto &c : cas)
        attendus += c.enleve;

    EXPECT_EQ(nettoyer_restes(dossier.path()), attendus);
    for (const auto &c : cas)
        EXPECT_EQ(QFile::exists(dossier.filePath(QString::fromUtf8(c.nom))), !c.enleve) << c.nom;
    // The journals themselves are the engine's, never touched.
    EXPECT_EQ(contenu_fichier(dossier.filePath(QStringLiteral("Autre.MDB-journal"))), chaud);
}
