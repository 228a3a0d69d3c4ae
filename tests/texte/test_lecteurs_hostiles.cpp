// Every reader of a file the suite takes from outside its databases, fed
// hostile files: a FIFO (it would hold the reader for ever), a link to
// /dev/zero (it never ends), a huge list (100 MB of words) and one endless
// line (50 MB). None hangs, none reads more than its use needs.

#include "base/image_enregistrement.h"
#include "base/livre.h"
#include "dico/dossier_icones.h"
#include "dico/listemot.h"
#include "exercices_mots/liste_syllabes.h"
#include "motdepasse/code_maitre.h"
#include "noyau/fichiers_eleves.h"
#include "outils/listes_personnelles.h"
#include "parole/configuration_kit.h"
#include "son/fichier_wav.h"
#include "texte/lecture_bornee.h"
#include "texte/texte_importe.h"
#include "ui/fenetre_aide.h"
#include "ui/profondeur_html.h"

#include "fichier_essai.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// What a reader took from its file (lines, items, or 1 for a whole file);
// nothing when it refused it.
using Lu = std::optional<qsizetype>;

struct Lecteur
{
    const char *nom;
    QString fichier;  // where it reads, in the application folder
    std::function<Lu(const QString &dossier, const QString &chemin)> lire;
    Lu enorme;  // what it takes of the huge list
};

Lu si(bool lu)
{
    return lu ? Lu(1) : std::nullopt;
}

Lu compte(const std::optional<QStringList> &lignes)
{
    return lignes ? Lu(lignes->size()) : std::nullopt;
}

// "chat" a line, CR LF, about 100 MB, written a block at a time.
constexpr qint64 taille_enorme = 100 * 1024 * 1024;
constexpr qint64 taille_ligne_longue = 50 * 1024 * 1024;
constexpr qsizetype lignes_bornees = 256 * 1024 / 6;  // the whole lines of the editors' byte bound

const QList<Lecteur> &lecteurs()
{
    static const QList<Lecteur> tous = {
        {"listemot.txt (dico)", nom_listemot,
         [](const QString &, const QString &c) {
             const ListeImport l = lire_listemot(c);
             return l.presente ? Lu(l.mots.size()) : std::nullopt;
         },
         max_items_listemot},
        {"liste de Gravon", QStringLiteral("liste1.txt"),
         [](const QString &, const QString &c) { return compte(lire_entrees(c)); }, lignes_lues_max},
        {"liste de Gravon, éditeur", QStringLiteral("liste2.txt"),
         [](const QString &, const QString &c) { return compte(lire_entrees(c, -1)); }, lignes_bornees},
        {"syllabes.txt", nom_liste_syllabes,
         [](const QString &, const QString &c) {
             const liste_syllabes l = lire_syllabes(c);
             return l.illisible ? std::nullopt : Lu(l.lignes.size());
         },
         nb_lignes_lues_max},
        {"syllabes.txt, éditeur", QStringLiteral("syllabes2.txt"),
         [](const QString &, const QString &c) {
             const std::optional<QString> t = lire_liste_a_editer(c);
             return t ? Lu(t->count(u'\n')) : std::nullopt;
         },
         lignes_bornees},
        {"ouvrane.hlp", QStringLiteral("ouvrane.hlp"),
         [](const QString &, const QString &c) {
             fenetre_aide aide(QStringLiteral("Aide"), nullptr);
             return si(aide.charger(c));
         },
         std::nullopt},
        {"fichier d'un élève", QStringLiteral("eleves/CP.txt"),
         [](const QString &d, const QString &) {
             const LectureFichier l = lire_fichier_eleves(d, QStringLiteral("CP.txt"));
             return l.texte ? Lu(1) : std::nullopt;
         },
         std::nullopt},
        {"pw.dat", QStringLiteral("pw.dat"),
         [](const QString &d, const QString &) { return si(lire_code_maitre(d + u'/') != code_aucun_mot_de_passe); },
         std::nullopt},
        {"texte importé", QStringLiteral("page.txt"),
         [](const QString &, const QString &c) {
             const TexteImporte t = lire_fichier_texte(c, BornesImport{});
             return si(t.issue == TexteImporte::Issue::lu || t.issue == TexteImporte::Issue::court);
         },
         std::nullopt},
        {"son d'une page", QStringLiteral("sons/page.wav"),
         [](const QString &, const QString &c) { return si(lire_fichier_wav(c).has_value()); }, std::nullopt},
        {"image d'une page", QStringLiteral("images/page.png"),
         [](const QString &d, const QString &) { return si(!lire_image_page(d + u'/', QStringLiteral("page.png")).isNull()); },
         std::nullopt},
        {"icône (dico)", QStringLiteral("icones/chat.ico"),
         [](const QString &, const QString &c) { return si(lire_octets_fichier(c, taille_icone_max).has_value()); },
         std::nullopt},
        {"Gravoni30.ini", QStringLiteral("Gravoni30.ini"),
         [](const QString &, const QString &c) { return si(lire_configuration_kit(c).has_value()); }, std::nullopt},
        {"installation.ini", QStringLiteral("installation.ini"),
         [](const QString &d, const QString &) { return si(lire_code_defaut(d + u'/').has_value()); }, std::nullopt},
    };
    return tous;
}

// Each reader's file made a link to `cible`, or a FIFO when `cible` is empty.
void poser(const QTemporaryDir &appli, const QString &cible)
{
    for (const Lecteur &l : lecteurs()) {
        const QString chemin = appli.filePath(l.fichier);
        QDir().mkpath(QFileInfo(chemin).path());
        QFile::remove(chemin);
        if (cible.isEmpty())
            ASSERT_EQ(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0) << l.nom;
        else
            ASSERT_TRUE(QFile::link(cible, chemin)) << l.nom;
    }
}

long memoire_max_ko()
{
    struct rusage r;
    ::getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

} // namespace

TEST(LecteursHostiles, AucunNeBloqueNiNeLitPlusQueSonUsage)
{
    QTemporaryDir appli, sources;
    const QString enorme = sources.filePath(QStringLiteral("enorme.txt"));
    {
        QFile f(enorme);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray bloc = QByteArray("chat\r\n").repeated(1024 * 1024 / 6);
        while (f.size() < taille_enorme)
            ASSERT_EQ(f.write(bloc), bloc.size());
    }
    const QString longue = sources.filePath(QStringLiteral("longue.txt"));
    {
        // Holes read as zero bytes: one line, no line end.
        QFile f(longue);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("chat");
        ASSERT_TRUE(f.resize(taille_ligne_longue));
    }
    const struct
    {
        const char *nom;
        QString cible;
        bool enorme;
    } cas[] = {
        {"FIFO", QString(), false},
        {"lien vers /dev/zero", QStringLiteral("/dev/zero"), false},
        {"liste énorme", enorme, true},
        {"une ligne sans fin", longue, false},
    };
    for (const auto &c : cas) {
        poser(appli, c.cible);
        const long avant = memoire_max_ko();
        for (const Lecteur &l : lecteurs())
            EXPECT_EQ(l.lire(appli.path(), appli.filePath(l.fichier)), c.enorme ? l.enorme : std::nullopt)
                << l.nom << " — " << c.nom;
        // The huge list costs a few MB at most (a list reads no more than its
        // lines, a whole-file reader refuses it by its size unread).
        if (c.enorme) {
            EXPECT_LT(memoire_max_ko() - avant, 16 * 1024);
        }
    }
}

// A folder that holds a FIFO and a link to /dev/zero among its icons: the
// browser lists neither.
TEST(LecteursHostiles, LeNavigateurDIconesNeListeQueDesFichiers)
{
    QTemporaryDir dossier;
    QFile(dossier.filePath(QStringLiteral("chat.ico"))).open(QIODevice::WriteOnly);
    ASSERT_EQ(::mkfifo(QFile::encodeName(dossier.filePath(QStringLiteral("tube.ico"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dossier.filePath(QStringLiteral("zero.ico"))));
    EXPECT_EQ(lire_dossier_icones(dossier.path()).icones, QStringList({"chat.ico"}));
}

// The help's own file is a few kilobytes of shallow HTML: a file of 100,000
// nested tags, or a short one whose nesting would take the layout minutes
// (twenty tables in one another), is refused; a guide's nesting opens.
TEST(LecteursHostiles, AideAuxBalisesSansFin)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("ouvrane.hlp"));
    const auto ouvre = [&](const QByteArray &html) {
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write(html);
        f.close();
        fenetre_aide aide(QStringLiteral("Aide"), nullptr);
        return aide.charger(chemin);
    };
    EXPECT_FALSE(ouvre(QByteArray("<div>").repeated(100000) + "Aide" + QByteArray("</div>").repeated(100000)));
    EXPECT_FALSE(ouvre(QByteArray("<b>").repeated(10000) + "Aide"));
    EXPECT_FALSE(ouvre(QByteArray("<table><tr><td>").repeated(20) + "Aide"));
    EXPECT_TRUE(ouvre(QByteArray("<table><tr><td>").repeated(3) + QByteArray("<ul><li><p>").repeated(150) + "Aide"));
    EXPECT_TRUE(ouvre(contenu_fichier(QStringLiteral(DOSSIER_SOURCES "/donnees/fichiers/ouvrane.hlp"))));
}

TEST(ProfondeurHtml, CompteLesElementsQuiSEmboitent)
{
    const struct
    {
        const char *html;
        int elements, tableaux;
    } cas[] = {
        {"", 0, 0},
        {"<p>a<p>b<br><br/><img src=x>", 0, 0},
        {"<ul><li>a</li><li><b>b</b></li></ul>", 2, 0},
        {"<div><div></div><div><span>x</span></div></div>", 3, 0},
        {"<!-- <div><div><div> --><i>x</i>", 1, 0},
        {"<table><tr><td><TABLE><tr><td>x</td></tr></TABLE></td></tr></table><table></table>", 2, 2},
        {"</div></div><b>x</b>", 1, 0},
        {"<a href='#x'/>", 0, 0},
        {"<b>< b", 1, 0},
    };
    for (const auto &c : cas) {
        const ProfondeurHtml p = profondeur_html(QString::fromUtf8(c.html));
        EXPECT_EQ(p.elements, c.elements) << c.html;
        EXPECT_EQ(p.tableaux, c.tableaux) << c.html;
    }
}
