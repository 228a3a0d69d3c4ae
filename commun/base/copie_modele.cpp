/*
 * Creates a new book by copying the folder's template file, and removes copies that died midway.
 * copier_modele checks the name, finds the template, opens it and checks that it holds the book
 * table. It then writes the template with VACUUM INTO under a random hidden temporary name and
 * moves that file onto the target without overwriting. nettoyer_restes_copies removes temporary
 * files named by this scheme, or by the older pattern, once they are over ten minutes old.
 */
#include "copie_modele.h"

#include "connexion_sqlite.h"
#include "champs_livre.h"
#include "deplacer_sans_ecraser.h"
#include "instruction_sqlite.h"
#include "resoudre_nom.h"
#include "texte/nom_fichier.h"

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace {

// Both functions below use these parts, one to build temporary names and the other to recognise
// them; changing them on one side only would leave leftovers that are never removed.
const QString prefixe_temporaire = QStringLiteral(".qbcopie-");
const QString suffixe_temporaire = QStringLiteral(".tmp");
// No copy takes this long: an older temporary file was left by a copy that was killed.
constexpr int age_reste_s = 600;

QString tr_copie(const char *texte)
{
    return QCoreApplication::translate("Base", texte);
}

bool modele_valide(sqlite3 *base)
{
    bool trouvee = false;
    // True only when the query ran and found the table; a failed query also counts as not a book.
    return Instruction(base, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1")
               .lier(1, champs_livre::table)
               .ligne(trouvee)
           == SQLITE_OK
        && trouvee;
}

} // namespace

ResultatCopie copier_modele(const QString &dossier, const QString &nom, QString *erreur)
{
    auto echouer = [&](ResultatCopie r, const QString &message) {
        if (erreur)
            *erreur = message;
        return r;
    };
    if (!nom_sur_pour_fichier(nom))
        return echouer(ResultatCopie::nom_refuse, message_nom_interdit);
    // A name beginning with "." would be a hidden file that no chooser shows.
    if (nom.startsWith(u'.'))
        return echouer(ResultatCopie::nom_refuse, tr_copie("Le titre d'un livre ne peut pas commencer par un point."));
    // A non-empty result means a file already answers to this name; the final no-overwrite move
    // still catches one created meanwhile.
    if (!resoudre_nom(dossier, nom).isEmpty())
        return echouer(ResultatCopie::existe_deja, tr_copie("Existe déjà!"));
    const QString modele = resoudre_nom(dossier, nom_modele_livre);
    if (modele.isEmpty())
        return echouer(ResultatCopie::echec, tr_copie("Le modèle « %1 » est introuvable.").arg(nom_modele_livre));

    QString message;
    sqlite3 *base = ouvrir_connexion(modele, false, &message);
    if (!base)
        return echouer(ResultatCopie::echec, message);
    if (!modele_valide(base)) {
        fermer_connexion(base);
        return echouer(ResultatCopie::echec,
                       tr_copie("Le modèle « %1 » n'est pas un livre.").arg(nom_modele_livre));
    }

    // Written whole under a short hidden temporary name (a long title must not
    // make it too long), then given its name.
    const QDir d(dossier);
    const QString cible = d.filePath(nom);
    // A random 64-bit number in base 36 has at most 13 digits, so the name stays short whatever
    // the title.
    const QString temporaire = d.filePath(prefixe_temporaire
                                          + QString::number(QRandomGenerator::system()->generate64(), 36)
                                          + suffixe_temporaire);
    // The copy is attached to be written: the one file this connection attaches.
    const int code = avec_fichier_attache(
        base, [&] { return Instruction(base, "VACUUM INTO ?").lier(1, temporaire).executer(); });
    // Built before closing, and naming the target rather than the temporary file.
    if (code != SQLITE_OK)
        message = message_erreur_base(base, code, cible);
    fermer_connexion(base);
    if (code != SQLITE_OK) {
        QFile::remove(temporaire);
        return echouer(ResultatCopie::echec, message);
    }

    const int resultat = deplacer_sans_ecraser(temporaire, cible);
    // Another process created the target between the name check and the move.
    if (resultat == EEXIST)
        return echouer(ResultatCopie::existe_deja, tr_copie("Existe déjà!"));
    if (resultat != 0)
        return echouer(ResultatCopie::echec,
                       tr_copie("Le livre « %1 » n'a pas pu être créé : %2").arg(nom, QString::fromLocal8Bit(strerror(resultat))));
    return ResultatCopie::cree;
}

int nettoyer_restes_copies(const QString &dossier)
{
    // Today's names, and those of earlier versions (".<book>.<process>.tmp").
    static const QRegularExpression ancien(QStringLiteral("^\\..+\\.bib\\.[0-9]+\\.tmp$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // A file written 5 minutes ago is kept, since a copy may still be writing it; one from 11
    // minutes ago is removed.
    const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-age_reste_s);
    int enleves = 0;
    // The glob only narrows the listing; the prefix or old-pattern test decides which files are
    // ours.
    const QFileInfoList restes = QDir(dossier).entryInfoList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &reste : restes) {
        const QString nom = reste.fileName();
        if (!nom.startsWith(prefixe_temporaire) && !ancien.match(nom).hasMatch())
            continue;
        if (reste.lastModified().toUTC() < limite && QFile::remove(reste.filePath()))
            ++enleves;
    }
    return enleves;
}
