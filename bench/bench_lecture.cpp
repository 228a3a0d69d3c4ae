// Reading screen figures, on an X server only (xvfb-run): the offscreen platform
// paints into memory and would flatter both figures.
//  - page turn ("next") on pages of 90 and of 300 words of French text, from the
//    press on the arrow to the screen painted and the X server done with it:
//    median and 90th percentile;
//  - resident memory once the first page is shown, and where it goes
//    (--memoire: the largest mappings).

#include "noyau/ch_corp_lec.h"
#include "lecture/exercices_sorbel.h"
#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "noyau/etat_sorbel.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "ui/bouton_image.h"
#include "ui/interface.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <malloc.h>

namespace {

// An original story: pages are cut from it, 90 or 300 words each, so that every
// page holds real French sentences with their punctuation, elisions and accents.
const char *histoire =
    "Ce matin-là, Lili s'est levée avant le soleil. Dans la cuisine, sa grand-mère préparait déjà le café "
    "et une grande tartine de confiture d'abricots. « Aujourd'hui, nous allons au marché du village », "
    "dit-elle en souriant. Lili a enfilé son manteau rouge, ses bottes jaunes et son bonnet de laine. "
    "Sur le chemin, elles ont croisé le facteur, qui sifflait une chanson, et le chien du voisin, qui "
    "courait après un papillon. Au marché, il y avait des pommes, des poires, des œufs frais et des "
    "fromages qui sentaient très fort. Le marchand de légumes a donné une carotte à Lili : « Pour ton "
    "lapin ! » Elle a dit merci et l'a rangée dans son panier. Plus loin, un vieux monsieur jouait de "
    "l'accordéon près de la fontaine. Les enfants dansaient autour de lui en riant. Lili a voulu danser "
    "aussi, mais elle a glissé dans une flaque d'eau. Tout le monde a ri, et elle aussi ! Sa grand-mère "
    "l'a aidée à se relever et lui a essuyé les genoux avec son mouchoir. Ensuite, elles ont acheté du "
    "pain, un poulet rôti et un bouquet de tulipes pour décorer la table. Sur le chemin du retour, le "
    "ciel est devenu gris et quelques gouttes de pluie sont tombées. Elles ont couru jusqu'à la maison "
    "en tenant le panier bien serré. Quand elles sont arrivées, le chat dormait près de la cheminée et "
    "le lapin attendait sa carotte. Lili l'a posée dans la cage, puis elle a regardé la pluie tomber "
    "derrière la fenêtre. « Demain, a-t-elle demandé, est-ce qu'on pourra retourner au marché ? » Sa "
    "grand-mère a répondu que oui, s'il ne pleuvait plus. Le soir, après le dîner, Lili a dessiné le "
    "marché, la fontaine, le monsieur à l'accordéon et la flaque d'eau. Elle a accroché son dessin au mur "
    "de sa chambre, juste au-dessus de son lit. Puis elle s'est endormie en pensant aux tulipes, aux "
    "pommes et à la musique. Pendant la nuit, le vent a soufflé très fort, mais Lili n'a rien entendu. "
    "Elle rêvait qu'elle dansait sur la place du village avec tous ses amis.";

QString page(int mots_par_page, int numero)
{
    static const QStringList mots = QString::fromUtf8(histoire).split(u' ');
    QStringList page;
    const int depart = (numero * 37) % int(mots.size());
    for (int i = 0; i < mots_par_page; ++i)
        page << mots.at((depart + i) % mots.size());
    return page.join(u' ');
}

struct chiffres {
    double mediane, p90, max;
};

chiffres mesurer(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[v.size() * 9 / 10], v.back()};
}

// The time the program's main thread computed, apart from the waits a
// loaded machine adds to the figures above.
double temps_processeur_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The machine's load average over the last minute, printed beside the figures.
QString charge_machine()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 0);
}

long memoire_residente_ko()
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The largest mappings of the process by resident size (from /proc/self/smaps).
void detailler_memoire()
{
    QFile f(QStringLiteral("/proc/self/smaps"));
    f.open(QIODevice::ReadOnly);
    QMap<QString, long> par_nom;
    QString nom;
    for (const QByteArray &l : f.readAll().split('\n')) {
        const QList<QByteArray> champs = l.simplified().split(' ');
        if (champs.size() >= 5 && champs[0].contains('-') && !l.startsWith("Rss")) {
            nom = champs.size() >= 6 ? QString::fromUtf8(champs[5]) : QStringLiteral("[anonyme]");
        } else if (l.startsWith("Rss:")) {
            par_nom[nom] += champs.value(1).toLong();
        }
    }
    QList<QPair<long, QString>> tri;
    for (auto it = par_nom.begin(); it != par_nom.end(); ++it)
        tri.append({it.value(), it.key()});
    std::sort(tri.begin(), tri.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < std::min<qsizetype>(12, tri.size()); ++i)
        std::printf("  %7.1f Mo  %s\n", tri[i].first / 1024.0, qPrintable(tri[i].second));
    // Anonymous mappings one by one: thread stacks and malloc arenas show here.
    QString plage;
    for (const QByteArray &l : QByteArray(f.seek(0) ? f.readAll() : QByteArray()).split('\n')) {
        const QList<QByteArray> champs = l.simplified().split(' ');
        if (champs.size() >= 5 && champs[0].contains('-') && !l.startsWith("Rss")) {
            plage = champs.size() >= 6 ? QString() : QString::fromUtf8(champs[0]);
        } else if (l.startsWith("Rss:") && !plage.isEmpty() && champs.value(1).toLong() >= 256) {
            std::printf("  %7.1f Mo  anonyme %s\n", champs.value(1).toLong() / 1024.0, qPrintable(plage));
        }
    }
    QDir taches(QStringLiteral("/proc/self/task"));
    QStringList fils;
    for (const QString &t : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile c(taches.filePath(t + QStringLiteral("/comm")));
        c.open(QIODevice::ReadOnly);
        fils << QString::fromUtf8(c.readAll()).trimmed();
    }
    std::printf("  fils : %s\n", qPrintable(fils.join(QStringLiteral(", "))));
    // The C library's arenas (the main one and one per thread that allocated).
    std::fflush(stdout);
    malloc_stats();
}

void creer_livre_de_banc(const QString &chemin, int mots_par_page, int nb_pages)
{
    QFile::remove(chemin);
    creer_base(chemin, SorteBase::livre);
    JeuEnregistrements jeu;
    jeu.ouvrir(chemin, champs_livre::table);
    for (int i = 0; i < nb_pages; ++i) {
        jeu.ajouter();
        jeu.ecrire(champs_livre::texte, page(mots_par_page, i));
        jeu.ecrire(champs_livre::fichier_image, QStringLiteral("banc%1.jpg").arg(i % 4));
        jeu.mettre_a_jour();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != u"xcb") {
        std::printf("à lancer sur un serveur X (xvfb-run), pas sur « %s »\n", qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    app.setApplicationName(QStringLiteral("Sorbel"));
    preparer_interface();

    // The demo folder, plus two books with pictures.
    QTemporaryDir dossier;
    QDirIterator it(QStringLiteral(DOSSIER_APPLI_DEMO), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (QFileInfo(f).isExecutable())
            continue;
        const QString c = dossier.filePath(QDir(QStringLiteral(DOSSIER_APPLI_DEMO)).relativeFilePath(f));
        QDir().mkpath(QFileInfo(c).absolutePath());
        QFile::copy(f, c);
    }
    QDir().mkpath(dossier.filePath(QStringLiteral("images")));
    for (int i = 0; i < 4; ++i) {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 80, 120, 240));
        QPainter p(&image);
        p.setBrush(Qt::yellow);
        p.drawEllipse(200 + i * 20, 120, 240, 240);
        p.end();
        image.save(dossier.filePath(QStringLiteral("images/banc%1.jpg").arg(i)), "JPG", 85);
    }
    const int nb_pages = 40;
    const struct {
        int mots;
        QString fichier;
    } livres[] = {{90, QStringLiteral("quatre-vingt-dix mots.bib")}, {300, QStringLiteral("trois cents mots.bib")}};
    for (const auto &l : livres)
        creer_livre_de_banc(dossier.filePath(l.fichier), l.mots, nb_pages);

    const auto sorbel = demarrer_sorbel(exercices_sorbel(), dossier.path());
    Form1 *f = sorbel->lecture.get();
    f->afficher_maximise();
    QTest::qWaitForWindowExposed(f);
    long memoire = -1;
    std::printf("charge de la machine (1 min) : %s\n", qPrintable(charge_machine()));
    for (const auto &l : livres) {
        ch_corp_lec *choix = f->chooser();
        choix->montrer();
        choix->choisir_livre(int(choix->File1.indexOf(l.fichier)));
        choix->valider_livre();
        f->repaint();
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        if (memoire < 0)
            memoire = memoire_residente_ko();

        std::vector<double> durees, processeur;
        for (int tour = 0; tour < 3; ++tour) {
            f->aller_au_texte(1);
            QTest::qWait(150);
            for (int i = 1; i < nb_pages; ++i) {
                QElapsedTimer t;
                t.start();
                const double cpu_avant = temps_processeur_ms();
                QTest::mousePress(f->picture3, Qt::LeftButton, {}, {4, 4});
                QTest::mouseRelease(f->picture3, Qt::LeftButton, {}, {4, 4});
                f->repaint();
                QGuiApplication::sync();  // the X server has drawn what was sent
                durees.push_back(double(t.nsecsElapsed()) / 1e6);
                processeur.push_back(temps_processeur_ms() - cpu_avant);
            }
        }
        const chiffres c = mesurer(durees);
        const chiffres p = mesurer(processeur);
        std::printf("page suivante, %d mots (image, écran dessiné) : médiane %.2f ms, 90e centile %.2f ms, "
                    "max %.2f ms (%zu tours, %d étiquettes); temps processeur du fil principal : médiane %.2f ms, "
                    "90e centile %.2f ms\n",
                    l.mots, c.mediane, c.p90, c.max, durees.size(), sorbel->etat.nb_etiquettes, p.mediane, p.p90);
    }
    std::printf("mémoire résidente après la première page : %.1f Mo\n", memoire / 1024.0);
    if (app.arguments().contains(QStringLiteral("--memoire")))
        detailler_memoire();
    return 0;
}
