#pragma once

// A file that refuses some writes, as a file another tool made may: its table
// given a CHECK, the programs' connections seeing it at their next statement.

#include <QFile>
#include <QString>

#include <sqlite3.h>

namespace refus_essai {

// The schema's text rewritten, its version moved on so that every connection reads it again.
inline bool reecrire(const QString &chemin, const QString &table, const QString &nouveau_sql)
{
    const QString sql = QStringLiteral("BEGIN IMMEDIATE; PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql=%1 "
                                       "WHERE type='table' AND name='%2'; PRAGMA writable_schema=OFF; COMMIT;")
                            .arg(nouveau_sql, table);
    sqlite3 *base = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base, SQLITE_OPEN_READWRITE, nullptr)
        == SQLITE_OK;
    sqlite3_stmt *r = nullptr;
    int version = 0;
    if (ok && sqlite3_prepare_v2(base, "PRAGMA schema_version", -1, &r, nullptr) == SQLITE_OK
        && sqlite3_step(r) == SQLITE_ROW)
        version = sqlite3_column_int(r, 0);
    sqlite3_finalize(r);
    ok = ok && sqlite3_exec(base, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    const QByteArray suivante = "PRAGMA schema_version=" + QByteArray::number(version + 1);
    ok = ok && sqlite3_exec(base, suivante.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(base);
    return ok;
}

} // namespace refus_essai

// From now on the file refuses to write a record of `table` where `condition` holds.
inline bool poser_refus(const QString &chemin, const QString &table, const QString &condition)
{
    return refus_essai::reecrire(
        chemin, table,
        QStringLiteral("substr(sql, 1, length(sql) - 1) || ', CONSTRAINT refus CHECK (NOT (%1)))'").arg(QString(condition).replace(u'\'', QStringLiteral("''"))));
}

// The file writes every record again.
inline bool lever_refus(const QString &chemin, const QString &table)
{
    return refus_essai::reecrire(chemin, table, QStringLiteral("substr(sql, 1, instr(sql, ', CONSTRAINT refus') - 1) || ')'"));
}
