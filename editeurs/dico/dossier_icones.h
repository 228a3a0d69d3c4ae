#pragma once

#include <QString>
#include <QStringList>

// What the icon browser shows of a folder: the folders from the root down to
// it, its own folders, and its icon files ("*.ico", letter case ignored;
// regular files only), each list in the suite's order.
struct DossierIcones
{
    QString chemin;             // absolute, without a trailing "/" (but "/")
    QStringList ancetres;       // absolute paths from "/" down to `chemin`, itself included
    QStringList sous_dossiers;  // names
    QStringList icones;         // file names
};

DossierIcones lire_dossier_icones(const QString &chemin);
