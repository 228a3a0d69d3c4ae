#include "restes.h"

#include "copie_modele.h"
#include "texte/ecriture_fichier.h"
#include "texte/lecture_bornee.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// No write of the suite lasts this long.
constexpr int age_reste_s = 600;

// A super-journal is the commit point of a write over two files: while a
// journal it lists may still be rolled back (its header not emptied), it must
// stay, or that journal would be taken as committed.
// Both are read as every outside file is: a name that leads to a FIFO or a
// device is no journal.
bool super_journal_utile(const QString &chemin)
{
    // A list of journal names, each ended by a zero byte; a few names at most.
    const std::optional<DebutFichier> noms = lire_debut_fichier(chemin, 64 * 1024);
    if (!noms)
        return true;
    for (const QByteArray &nom : noms->octets.split('\0')) {
        if (nom.isEmpty())
            continue;
        const std::optional<DebutFichier> journal = lire_debut_fichier(QFile::decodeName(nom), 1);
        if (journal && !journal->octets.isEmpty() && journal->octets.front() != 0)
            return true;
    }
    return false;
}

} // namespace

int nettoyer_restes(const QString &dossier)
{
    // The engine names them "<database>-mj" followed by nine hexadecimal digits.
    static const QRegularExpression super_journal(QStringLiteral("-mj[0-9A-F]{9}$"));
    int enleves = nettoyer_restes_copies(dossier);
    const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-age_reste_s);
    const QFileInfoList fichiers = QDir(dossier).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &f : fichiers) {
        if (f.lastModified().toUTC() >= limite)
            continue;
        const QString nom = f.fileName();
        const bool reste = nom.startsWith(prefixe_ecriture_temporaire)
            || (super_journal.match(nom).hasMatch() && !super_journal_utile(f.filePath()));
        if (reste && QFile::remove(f.filePath()))
            ++enleves;
    }
    return enleves;
}
