#pragma once

#include <QString>

#include <future>
#include <memory>
#include <optional>

class Dictionnaire;

// The reading workshop's door to the dictionary, which the dictation and the
// theme chooser share: what it read of the file (the whole table, for their
// selections and counts) serves each opening while the file is unchanged.
// It stays on the user-interface thread; only a door made ready apart
// (preparer) is opened and read on a thread of its own first.
class DicoPartage
{
public:
    DicoPartage();
    ~DicoPartage();
    DicoPartage(const DicoPartage &) = delete;
    DicoPartage &operator=(const DicoPartage &) = delete;

    // A door on the dictionary of the application folder opened, and its
    // selections' and counts' read made (Dictionnaire::preparer_resume), on a
    // thread of its own through a connection of its own: start-up calls it
    // once the workshop's first window is shown, so that the first dictation
    // or theme picked finds them made. The next ouvrir() takes that door in,
    // waiting for it when it is not ready yet, when the file is still as it
    // was before the door was opened; otherwise it opens the file again.
    void preparer(const QString &dossier_appli);

    // The door on the dictionary of the application folder as the file now
    // stands: the one already open while the file is the same and unwritten
    // since, else opened again, as a fresh door would be (not open when the
    // file is missing or refused, erreur() telling why).
    Dictionnaire &ouvrir(const QString &dossier_appli);

private:
    // What tells the file apart from another one put in its place or from
    // itself written since.
    struct Identite {
        quint64 peripherique, noeud;
        qint64 taille, modifie_ns;
        bool operator==(const Identite &) const = default;
    };
    static std::optional<Identite> identite(const QString &chemin);

    // A door opened on `chemin`, the file being `identite` just before.
    struct Porte {
        std::unique_ptr<Dictionnaire> dico;
        QString chemin;
        std::optional<Identite> identite;
    };

    std::unique_ptr<Dictionnaire> dico_;
    QString chemin_;
    std::optional<Identite> identite_;
    std::future<Porte> prete_;  // preparer()'s, until ouvrir() takes it
};
