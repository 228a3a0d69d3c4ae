#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes as a test compares them; "<absent>" when it cannot be read.
inline QByteArray contenu_fichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}
