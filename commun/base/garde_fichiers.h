#pragma once

#include <QString>

#include <optional>

// Every connection of the suite reaches the disk through a guard over the
// engine's own file layer: it creates, writes or deletes no file but the
// database it opens and that file's companions beside it (its journal, its
// WAL files, and the super-journal of a write over it and a file attached to
// it). A journal copied beside a file can name any other file for the engine
// to delete when it rolls the journal back: such a name is refused before
// anything is played back. A companion, or any file the engine would open,
// that is not a regular file (a FIFO, a device, a link) is refused at once,
// never waited on.

// The name of the guard to hand sqlite3_open_v2 for the file at `chemin`
// (one guard a path, kept for the process: a connection may outlive its close).
const char *garde_pour(const QString &chemin);

// What the guard refused on this thread, since the last call that took it.
struct RefusGarde
{
    enum class Sorte {
        autre_fichier,  // a file that is not the database's, which a journal names
        pas_ordinaire,  // a FIFO, a device, a link, a folder
    };
    Sorte sorte;
    QString fichier;  // as the engine named it
};
std::optional<RefusGarde> prendre_refus_garde();
