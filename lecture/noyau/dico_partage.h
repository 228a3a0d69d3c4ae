#pragma once

#include <QString>

#include <memory>
#include <optional>

class Dictionnaire;

// The reading workshop's door to the dictionary, which the dictation and the
// theme chooser share: what it read of the file (the whole table, for their
// selections and counts) serves each opening while the file is unchanged.
// It stays on the user-interface thread.
class DicoPartage
{
public:
    DicoPartage();
    ~DicoPartage();
    DicoPartage(const DicoPartage &) = delete;
    DicoPartage &operator=(const DicoPartage &) = delete;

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

    std::unique_ptr<Dictionnaire> dico_;
    QString chemin_;
    std::optional<Identite> identite_;
};
