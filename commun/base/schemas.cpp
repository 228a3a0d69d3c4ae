#include "schemas.h"

#include "connexion_sqlite.h"
#include "index_plie.h"

#include <QByteArray>
#include <QFile>

#include <sqlite3.h>

namespace {

// Every table has a hidden key, "ordre", that keeps the record order: a new
// record takes the next key and comes last.
QByteArray schema(SorteBase sorte)
{
    switch (sorte) {
    case SorteBase::livre:
        return "CREATE TABLE textes (ordre INTEGER PRIMARY KEY, texte TEXT, \"fichier image\" TEXT, "
               "\"fichier wav\" TEXT);";
    case SorteBase::dico:
        // Every program looks words up by mot, whatever its letter case.
        return QByteArray("CREATE TABLE dico (ordre INTEGER PRIMARY KEY, mot TEXT, determinant TEXT, theme TEXT, "
                          "categorie INTEGER, \"mot marque\" TEXT, \"icone integree\" BLOB, "
                          "\"fichier son associe\" TEXT);")
            + QStringLiteral("CREATE INDEX %1 ON dico(%2);")
                  .arg(nom_index_plie(champs_dico::table, champs_dico::mot), expression_pliee(QStringLiteral("\"mot\"")))
                  .toUtf8();
    case SorteBase::themes:
        return "CREATE TABLE themes (ordre INTEGER PRIMARY KEY, theme TEXT, icone BLOB);";
    case SorteBase::eleves: {
        QByteArray sql = "CREATE TABLE eleves (ordre INTEGER PRIMARY KEY, groupe TEXT, \"élève\" TEXT";
        for (int n = 1; n <= champs_eleves::nb_cases; ++n)
            sql += ", exo" + QByteArray::number(n) + " INTEGER";
        for (int n = 1; n <= champs_eleves::nb_cases; ++n)
            sql += ", freq" + QByteArray::number(n) + " INTEGER";
        return sql + ");";
    }
    }
    return {};
}

} // namespace

QString champs_eleves::exo(int n)
{
    return QStringLiteral("exo%1").arg(n);
}

QString champs_eleves::freq(int n)
{
    return QStringLiteral("freq%1").arg(n);
}

bool creer_base(const QString &chemin, SorteBase sorte, QString *erreur)
{
    sqlite3 *base = creer_connexion(chemin, erreur);
    if (!base)
        return false;
    const bool ok = executer_sql(base, schema(sorte).constData(), chemin, erreur);
    fermer_connexion(base);
    if (!ok)
        QFile::remove(chemin);
    return ok;
}
