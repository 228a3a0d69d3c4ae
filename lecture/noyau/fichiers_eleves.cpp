/*
 * These functions name a pupil's files, find them inside the "eleves" folder whatever their letter
 * case, and read or write them with French failure messages. Each read and write goes through
 * chemin_fichier_eleves, so a name that fails nom_sur_pour_fichier is never touched on disk. When
 * no file or folder matches, the name as given is used, so a later write creates it.
 */
#include "fichiers_eleves.h"

#include "base/resoudre_nom.h"
#include "texte/ecriture_fichier.h"
#include "texte/fichier_texte.h"
#include "texte/nom_fichier.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

QString fichier_liste_groupe(const QString &groupe)
{
    return groupe + QStringLiteral(".txt");
}

// The word list puts the pupil first and the known-words file puts the group first: for pupil "a"
// in group "b", they are "a_b.txt" and "b_a.dat".
QString fichier_liste_eleve(const QString &eleve, const QString &groupe)
{
    return eleve + QLatin1Char('_') + groupe + QStringLiteral(".txt");
}

QString fichier_mots_connus(const QString &groupe, const QString &eleve)
{
    return groupe + QLatin1Char('_') + eleve + QStringLiteral(".dat");
}

namespace {

QString chemin_dossier_eleves(const QString &dossier_appli)
{
    const QString trouve = resoudre_nom(dossier_appli, nom_dossier_eleves);
    // When resoudre_nom finds nothing, the folder is named as given.
    return trouve.isEmpty() ? QDir(dossier_appli).filePath(nom_dossier_eleves) : trouve;
}

} // namespace

std::optional<QString> chemin_fichier_eleves(const QString &dossier_appli, const QString &nom)
{
    if (!nom_sur_pour_fichier(nom))
        return std::nullopt;
    const QString dossier = chemin_dossier_eleves(dossier_appli);
    const QString trouve = resoudre_nom(dossier, nom);
    return trouve.isEmpty() ? QDir(dossier).filePath(nom) : trouve;
}

LectureFichier lire_fichier_eleves(const QString &dossier_appli, const QString &nom)
{
    LectureFichier lecture;
    const std::optional<QString> chemin = chemin_fichier_eleves(dossier_appli, nom);
    // A forbidden name and a missing file give the same result: existe is false and there is no
    // error.
    if (!chemin || !QFileInfo::exists(*chemin))
        return lecture;
    lecture.existe = true;
    lecture.texte = lire_fichier_texte(*chemin, taille_fichier_eleves_max);
    // A file that exists but cannot be read keeps existe true, an empty texte and a cause in
    // erreur.
    if (!lecture.texte)
        lecture.erreur = decrire_echec_lecture(*chemin);
    return lecture;
}

QString ecrire_fichier_eleves(const QString &dossier_appli, const QString &nom, const QString &texte)
{
    const std::optional<QString> chemin = chemin_fichier_eleves(dossier_appli, nom);
    if (!chemin)
        return message_nom_interdit;
    const QString dossier = QFileInfo(*chemin).path();
    if (!QFileInfo::exists(dossier))
        QDir().mkpath(dossier);
    QString erreur;
    if (ecrire_liste(*chemin, texte, &erreur))
        return {};
    return erreur;
}

QString decrire_echec_lecture(const QString &chemin)
{
    // The checks run from the most specific to the least, and EIO is the cause when none of them
    // explains the failure.
    const QFileInfo fichier(chemin);
    if (!fichier.exists())
        return cause_erreur_systeme(ENOENT);
    if (fichier.isDir())
        return cause_erreur_systeme(EISDIR);
    if (!fichier.isFile())
        return QStringLiteral("ce n'est pas un fichier ordinaire");
    if (fichier.size() > taille_fichier_eleves_max)
        return QStringLiteral("le fichier est trop long");
    if (!fichier.isReadable())
        return cause_erreur_systeme(EACCES);
    return cause_erreur_systeme(EIO);
}
