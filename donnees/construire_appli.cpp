// Fills an application folder with the demo data, adding only what is missing:
// a teacher's books, pupils and marks are never overwritten by a rebuild.
//
//   construire_appli <dossier des sources> <dossier de l'application>
//
// fichiers/   copied as they are
// textes/     word lists and the like, written in Windows-1252 with CR LF
// livres/     the demo books (sources_demo.h gives the format), their pictures
//             in "images" and their sounds in "sons"
// dico.txt, themes.txt   "DICO.MDB" and "THEME.MDB", pictures 32 × 32
// and the template book `nom_modele_livre` (no page: a new book starts with
// none) and "ELEVES.MDB" (a demo group).
// A database or book left empty (0 bytes) counts as missing.

#include "dessins.h"
#include "sources_demo.h"

#include "base/champs_dico.h"
#include "base/champs_livre.h"
#include "base/connexion_sqlite.h"
#include "base/copie_modele.h"
#include "base/deplacer_sans_ecraser.h"
#include "base/dico.h"
#include "base/champs_eleves.h"
#include "base/eleves.h"
#include "base/image_enregistrement.h"
#include "base/instruction_sqlite.h"
#include "base/resoudre_nom.h"
#include "base/schemas.h"
#include "base/themes.h"
#include "parole/moteur_espeak.h"
#include "son/fichier_wav.h"
#include "texte/fichier_texte.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <sqlite3.h>

namespace {

QTextStream erreurs(stderr);

bool echec(const QString &message)
{
    erreurs << "construire_appli: " << message << Qt::endl;
    return false;
}

bool manquant(const QString &dossier, const QString &nom)
{
    return resoudre_nom(dossier, nom).isEmpty();
}

// An empty database file holds no teacher's data and every program refuses
// it: it is removed, to be built again like a missing one. A file with
// content is never touched.
bool base_manquante(const QString &dossier, const QString &nom)
{
    const QString chemin = resoudre_nom(dossier, nom);
    if (chemin.isEmpty())
        return true;
    const QFileInfo info(chemin);
    if (!info.isFile() || info.size() != 0)
        return false;
    // When it cannot go, naming the new one fails and says so.
    QFile::remove(chemin);
    return true;
}

// The template is the application's, not the teacher's: one that older
// builds left with an empty page is removed, to be built again without it.
// A file that is no book is left as it is.
bool modele_a_refaire(const QString &dossier)
{
    if (base_manquante(dossier, nom_modele_livre))
        return true;
    const QString chemin = resoudre_nom(dossier, nom_modele_livre);
    QString erreur;
    sqlite3 *base = ouvrir_connexion(chemin, true, &erreur);
    if (!base)
        return false;
    bool avec_pages = false;
    {
        Instruction r(base, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(champs_livre::table).toUtf8());
        bool trouvee = false;
        avec_pages = r.ligne(trouvee) == SQLITE_OK && trouvee;
    }
    fermer_connexion(base);
    if (!avec_pages)
        return false;
    // When it cannot go, naming the new one fails and says so.
    QFile::remove(chemin);
    return true;
}

QString temporaire_pour(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".construction");
}

bool copier_fichiers_manquants(const QString &sources, const QString &appli)
{
    bool ok = true;
    const QDir racine(sources);
    QDirIterator it(sources, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString cible = appli + QLatin1Char('/') + racine.relativeFilePath(source);
        if (QFileInfo::exists(cible))
            continue;
        QDir().mkpath(QFileInfo(cible).absolutePath());
        if (!QFile::copy(source, cible))
            ok = echec(QStringLiteral("copie impossible vers ") + cible);
    }
    return ok;
}

// The sources are UTF-8; the programs read Windows-1252 with CR LF.
bool ecrire_textes_manquants(const QString &sources, const QString &appli)
{
    bool ok = true;
    const QDir racine(sources);
    QDirIterator it(sources, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QFileInfo cible(appli + QLatin1Char('/') + racine.relativeFilePath(source));
        if (!manquant(cible.path(), cible.fileName()))
            continue;
        QDir().mkpath(cible.path());
        // The demo sources are short lists and texts.
        const auto lignes = lire_lignes(source, {-1, 16 * 1024 * 1024});
        if (!lignes || !ecrire_lignes(cible.filePath(), *lignes))
            ok = echec(QStringLiteral("écriture impossible de ") + cible.filePath());
    }
    return ok;
}

// A new database filled in one transaction under a temporary name, then given
// its name: an interrupted build leaves no half-filled file behind.
bool creer_base_remplie(const QString &chemin, SorteBase sorte, const QString &table, const QList<QVariantMap> &lignes)
{
    const QString temporaire = temporaire_pour(chemin);
    QFile::remove(temporaire);
    QString erreur;
    if (!creer_base(temporaire, sorte, &erreur))
        return echec(erreur);
    sqlite3 *base = ouvrir_connexion(temporaire, false, &erreur);
    bool ok = base && executer_sql(base, "BEGIN", temporaire, &erreur);
    for (const QVariantMap &ligne : lignes) {
        if (!ok)
            break;
        QStringList colonnes, marques;
        for (auto it = ligne.begin(); it != ligne.end(); ++it) {
            colonnes << u'"' + it.key() + u'"';
            marques << QStringLiteral("?");
        }
        const QByteArray sql = colonnes.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table).toUtf8()
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, colonnes.join(u','), marques.join(u',')).toUtf8();
        // Bound in the columns' order, the map's.
        const int code = executer_instruction(base, sql, ligne.values());
        if (code != SQLITE_OK) {
            erreur = message_erreur_base(base, code, temporaire);
            ok = false;
        }
    }
    ok = ok && executer_sql(base, "COMMIT", temporaire, &erreur);
    fermer_connexion(base);
    // The journal kept by the connection is empty once committed.
    QFile::remove(temporaire + QStringLiteral("-journal"));
    if (!ok) {
        QFile::remove(temporaire);
        return echec(erreur);
    }
    if (deplacer_sans_ecraser(temporaire, chemin) != 0)
        return echec(QStringLiteral("impossible de nommer ") + chemin);
    return true;
}

bool enregistrer_image(const QString &chemin, const QImage &image, const char *format)
{
    const QString temporaire = temporaire_pour(chemin);
    if (image.isNull() || !image.save(temporaire, format, 90) || deplacer_sans_ecraser(temporaire, chemin) != 0)
        return echec(QStringLiteral("image impossible : ") + chemin);
    return true;
}

// A page read aloud by eSpeak NG's female French voice.
bool enregistrer_son(const QString &chemin, const QString &texte)
{
    const int frequence = moteur_espeak::frequence();
    if (frequence <= 0)
        return echec(QStringLiteral("eSpeak NG indisponible : pas de ") + chemin);
    const QString temporaire = temporaire_pour(chemin);
    ecrivain_wav wav;
    if (!wav.ouvrir(temporaire, frequence, 1))
        return echec(QStringLiteral("son impossible : ") + chemin);
    moteur_espeak::reglages voix;
    voix.voix = "fr+f3";
    voix.hauteur = 60;
    QString phrase = texte;
    phrase.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const bool ok = moteur_espeak::synthetiser(phrase.toUtf8(), voix,
                                               [&](const qint16 *e, int n) { return wav.ecrire(e, n); });
    wav.fermer();
    if (!ok || deplacer_sans_ecraser(temporaire, chemin) != 0) {
        QFile::remove(temporaire);
        return echec(QStringLiteral("son impossible : ") + chemin);
    }
    return true;
}

bool construire_livres(const QString &sources, const QString &appli)
{
    bool ok = true;
    if (modele_a_refaire(appli))
        ok = creer_base_remplie(appli + u'/' + nom_modele_livre, SorteBase::livre, champs_livre::table, {});

    const QString images = appli + QStringLiteral("/images"), sons = appli + QStringLiteral("/sons");
    QDir().mkpath(images);
    QDir().mkpath(sons);
    const QStringList fichiers = QDir(sources).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString &fichier : fichiers) {
        QString erreur;
        const auto pages = lire_pages_demo(sources + u'/' + fichier, &erreur);
        if (!pages) {
            ok = echec(erreur);
            continue;
        }
        const QString livre = QFileInfo(fichier).completeBaseName() + QStringLiteral(".bib");
        if (base_manquante(appli, livre)) {
            QList<QVariantMap> lignes;
            for (const PageDemo &p : *pages)
                lignes << QVariantMap{{champs_livre::texte, p.texte},
                                      {champs_livre::fichier_image, p.image},
                                      {champs_livre::fichier_wav, p.son}};
            ok = creer_base_remplie(appli + u'/' + livre, SorteBase::livre, champs_livre::table, lignes) && ok;
        }
        for (const PageDemo &p : *pages) {
            if (!p.image.isEmpty() && manquant(images, p.image))
                ok = enregistrer_image(images + u'/' + p.image, dessiner_page(p.fond, p.emojis), "JPG") && ok;
            // A page without its sound still reads: no speech engine is only a warning.
            if (!p.son.isEmpty() && manquant(sons, p.son))
                enregistrer_son(sons + u'/' + p.son, p.texte);
        }
    }
    return ok;
}

QVariant icone(const QString &emoji)
{
    if (emoji.isEmpty())
        return {};
    const QImage image = dessiner_emoji(emoji, 32);
    if (image.isNull()) {
        echec(QStringLiteral("emoji absent de la police : ") + emoji);
        return {};
    }
    return octets_png(image);
}

bool construire_dico(const QString &source, const QString &appli)
{
    if (!base_manquante(appli, nom_base_dico))
        return true;
    QString erreur;
    const auto mots = lire_mots_demo(source, &erreur);
    if (!mots)
        return echec(erreur);
    using namespace champs_dico;
    QList<QVariantMap> lignes;
    for (const MotDemo &m : *mots) {
        QVariantMap ligne{{mot, m.mot}, {determinant, m.determinant}, {theme, m.theme}, {categorie, m.categorie},
                          {icone_integree, icone(m.emoji)}};
        if (!m.mot_marque.isEmpty())
            ligne.insert(mot_marque, m.mot_marque);
        lignes << ligne;
    }
    return creer_base_remplie(appli + u'/' + nom_base_dico, SorteBase::dico, table, lignes);
}

bool construire_themes(const QString &source, const QString &appli)
{
    if (!base_manquante(appli, nom_base_themes))
        return true;
    QString erreur;
    const auto themes = lire_themes_demo(source, &erreur);
    if (!themes)
        return echec(erreur);
    QList<QVariantMap> lignes;
    for (const ThemeDemo &t : *themes)
        lignes << QVariantMap{{champs_themes::theme, t.theme}, {champs_themes::icone, icone(t.emoji)}};
    return creer_base_remplie(appli + u'/' + nom_base_themes, SorteBase::themes, champs_themes::table, lignes);
}

// One demo group and its two pupils, whose word lists lie in "eleves".
bool construire_eleves(const QString &appli)
{
    if (!base_manquante(appli, nom_base_eleves))
        return true;
    using namespace champs_eleves;
    const QString groupe_demo = QStringLiteral("Les Hiboux");
    QList<QVariantMap> lignes{{{groupe, groupe_demo}}};
    for (const QString &nom : {QStringLiteral("Lina"), QStringLiteral("Tom")}) {
        QVariantMap eleve_demo{{groupe, groupe_demo}, {eleve, nom}};
        for (int n = 1; n <= nb_cases; ++n) {
            eleve_demo.insert(exo(n), 0);
            eleve_demo.insert(freq(n), 0);
        }
        lignes << eleve_demo;
    }
    return creer_base_remplie(appli + u'/' + nom_base_eleves, SorteBase::eleves, table, lignes);
}

} // namespace

int main(int argc, char **argv)
{
    // Pictures are drawn with fonts, which needs a GUI application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: construire_appli <sources> <appli>\n";
        return 2;
    }
    const QString sources = args.at(1), appli = args.at(2);
    QDir().mkpath(appli);
    bool ok = copier_fichiers_manquants(sources + QStringLiteral("/fichiers"), appli);
    ok = ecrire_textes_manquants(sources + QStringLiteral("/textes"), appli) && ok;
    ok = construire_livres(sources + QStringLiteral("/livres"), appli) && ok;
    ok = construire_dico(sources + QStringLiteral("/dico.txt"), appli) && ok;
    ok = construire_themes(sources + QStringLiteral("/themes.txt"), appli) && ok;
    ok = construire_eleves(appli) && ok;
    return ok ? 0 : 1;
}
