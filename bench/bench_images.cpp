// The picture test's load on a large dictionary: 50,000 words, 10,000 of
// them with a 32 × 32 picture. What the pupil waits for: the list of the
// words with a picture, sorted, then twenty look-ups with their pictures.

#include "base/connexion_sqlite.h"
#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "exercices_mots/mots_images.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace {

QTextStream sortie(stdout);

void rapport(const char *nom, std::vector<double> mesures, double cible_ms)
{
    std::sort(mesures.begin(), mesures.end());
    const double mediane = mesures[mesures.size() / 2];
    const double p90 = mesures[std::min(mesures.size() - 1, mesures.size() * 9 / 10)];
    sortie << QStringLiteral("%1: médiane %2 ms, p90 %3 ms (%4 mesures), cible ≤ %5 ms %6\n")
                  .arg(QString::fromUtf8(nom))
                  .arg(mediane, 0, 'f', 1)
                  .arg(p90, 0, 'f', 1)
                  .arg(mesures.size())
                  .arg(cible_ms)
                  .arg(p90 <= cible_ms ? u"OK" : u"TROP LENT");
}

void remplir_dico(const QString &chemin)
{
    creer_base(chemin, SorteBase::dico);
    sqlite3 *base = ouvrir_connexion(chemin, false, nullptr);
    sqlite3_exec(base, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *r = nullptr;
    sqlite3_prepare_v2(base, "INSERT INTO dico (mot, determinant, categorie, \"icone integree\") VALUES (?, 'le', 1, ?)",
                       -1, &r, nullptr);
    for (int i = 0; i < 50000; ++i) {
        const QByteArray mot = QStringLiteral("mot%1").arg((i * 7919) % 50000, 5, 10, QLatin1Char('0')).toUtf8();
        sqlite3_bind_text(r, 1, mot.constData(), int(mot.size()), SQLITE_TRANSIENT);
        if (i % 5 == 0) {
            QImage image(32, 32, QImage::Format_ARGB32);
            image.fill(qRgb(i % 256, (i / 256) % 256, 128));
            for (int y = 0; y < 32; y += 4)
                for (int x = 0; x < 32; ++x)
                    image.setPixel(x, y, qRgb(x * 8, y * 8, i % 200));
            const QByteArray png = octets_png(image);
            sqlite3_bind_blob(r, 2, png.constData(), int(png.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(r, 2);
        }
        sqlite3_step(r);
        sqlite3_reset(r);
    }
    sqlite3_finalize(r);
    sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(base);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dossier;
    remplir_dico(dossier.filePath(nom_base_dico));

    std::vector<double> chargement, liste;
    for (int essai = 0; essai < 15; ++essai) {
        QElapsedTimer t;
        t.start();
        JeuEnregistrements dico;
        ouvrir_dico(dico, dossier.path());
        dico.dernier();
        dico.premier();
        const auto mots = lister_mots_images(dico);
        liste.push_back(double(t.nsecsElapsed()) / 1e6);
        const auto grille = remplir_grille(dico, *mots);
        chargement.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!grille || grille->size() != 20 || mots->size() != 10000) {
            sortie << "échec du chargement\n";
            return 1;
        }
    }
    rapport("mots avec image (10 000 sur 50 000), triés", liste, 200);
    rapport("chargement du test d'images, jusqu'à la grille remplie", chargement, 200);
    return 0;
}
