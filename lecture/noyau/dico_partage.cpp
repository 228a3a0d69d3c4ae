#include "dico_partage.h"

#include "base/dico.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

DicoPartage::DicoPartage() : dico_(std::make_unique<Dictionnaire>()) {}

DicoPartage::~DicoPartage() = default;

std::optional<DicoPartage::Identite> DicoPartage::identite(const QString &chemin)
{
    struct stat s;
    if (::stat(QFile::encodeName(chemin).constData(), &s) != 0)
        return std::nullopt;
    return Identite{quint64(s.st_dev), quint64(s.st_ino), qint64(s.st_size),
                    qint64(s.st_mtim.tv_sec) * 1'000'000'000 + s.st_mtim.tv_nsec};
}

void DicoPartage::preparer(const QString &dossier_appli)
{
    if (prete_.valid())
        return;
    // Nothing shared with the door of this thread: the thread's door is its
    // own until ouvrir() takes it, once the thread is done with it.
    prete_ = std::async(std::launch::async, [dossier_appli] {
        Porte p{std::make_unique<Dictionnaire>(), QDir(dossier_appli).filePath(nom_base_dico), {}};
        p.identite = identite(p.chemin);
        if (p.identite && p.dico->ouvrir(dossier_appli))
            p.dico->preparer_resume();
        return p;
    });
}

Dictionnaire &DicoPartage::ouvrir(const QString &dossier_appli)
{
    const QString chemin = QDir(dossier_appli).filePath(nom_base_dico);
    if (prete_.valid()) {
        Porte prete = prete_.get();
        // Taken in place of the door of this thread, which the screens hold.
        if (prete.dico->ouvert()) {
            dico_->echanger(*prete.dico);
            chemin_ = prete.chemin;
            identite_ = prete.identite;
        }
    }
    const std::optional<Identite> maintenant = identite(chemin);
    // A write by this door or another program, a file put in its place or
    // removed: the door reads the file again from the start.
    if (!dico_->ouvert() || chemin != chemin_ || !maintenant || maintenant != identite_) {
        dico_->ouvrir(dossier_appli);
        chemin_ = chemin;
        identite_ = maintenant;
    }
    return *dico_;
}
