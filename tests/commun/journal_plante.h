#pragma once

// A rollback journal as one copied beside a database file from elsewhere:
// filler, then the engine's trailer naming a super-journal. Rolled back
// unguarded, it has the engine delete the file it names.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

inline QByteArray journal_nommant(const QString &super_journal)
{
    const QByteArray nom = QFile::encodeName(super_journal);
    quint32 somme = 0;
    for (const char c : nom)
        somme += quint32(qint32(c));  // the engine sums the name's chars as they are signed
    QByteArray octets(512, 'x');
    octets += QByteArray(4, '\0');  // the page number the engine writes before the name
    octets += nom;
    char nombre[4];
    qToBigEndian(quint32(nom.size()), nombre);
    octets += QByteArray(nombre, 4);
    qToBigEndian(somme, nombre);
    octets += QByteArray(nombre, 4);
    octets += QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return octets;
}

// `fichier`-journal made of that journal.
inline bool planter_journal(const QString &fichier, const QString &super_journal)
{
    QFile f(fichier + QStringLiteral("-journal"));
    return f.open(QIODevice::WriteOnly) && f.write(journal_nommant(super_journal)) > 0;
}
