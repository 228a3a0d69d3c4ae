// What a pupil waits for in the theme chooser: opening it with 41 themes and
// their pictures, and the count of a pick on the 50,000-word bench dictionary
// (each word of one or two of the 41 themes, two in five with a picture, one
// in ten with a sound, one in twenty marked).

#include "base/dico.h"
#include "base/schemas.h"
#include "base/themes.h"
#include "noyau/choix_theme.h"
#include "noyau/etat_sorbel.h"
#include "outils_bench.h"
#include "ui/interface.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray image_png(int graine)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv((graine * 37) % 360, 200, 220));
    QPainter(&image).drawEllipse(4, 4, 24, 24);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

QString nom_theme(int i)
{
    return QStringLiteral("/thème %1/").arg(i + 1);
}

void preparer(const QTemporaryDir &dossier)
{
    const QString themes = dossier.filePath(nom_base_themes);
    creer_base(themes, SorteBase::themes);
    inserer(themes, "INSERT INTO themes (theme, icone) VALUES (?, ?)", 41, [&](sqlite3_stmt *r, int i) {
        lier_valeur(r, 1, nom_theme(i));
        lier_valeur(r, 2, image_png(i));
    });

    const QString dico = dossier.filePath(nom_base_dico);
    creer_base(dico, SorteBase::dico);
    const QStringList mots = mots_francais(50000);
    const QByteArray image = image_png(0);
    inserer(dico,
            "INSERT INTO dico (mot, determinant, theme, categorie, \"mot marque\", \"icone integree\", "
            "\"fichier son associe\") VALUES (?, 'le', ?, 1, ?, ?, ?)",
            50000, [&](sqlite3_stmt *r, int i) {
                lier_valeur(r, 1, mots[i]);
                QString theme = nom_theme(i % 41);
                if (i % 3 == 0)
                    theme += nom_theme((i / 3) % 41);
                lier_valeur(r, 2, theme);
                lier_valeur(r, 3, i % 20 == 0 ? QStringLiteral("O") : QStringLiteral("N"));
                lier_valeur(r, 4, i % 5 < 2 ? QVariant(image) : QVariant());
                lier_valeur(r, 5, i % 10 == 7 ? QVariant(QStringLiteral("son.wav")) : QVariant());
            });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    preparer_interface();
    QTemporaryDir dossier;
    preparer(dossier);
    EtatSorbel etat;
    etat.dossier_appli = dossier.path() + u'/';

    std::vector<qint64> ouvertures;
    QElapsedTimer t;
    for (int essai = 0; essai < 20; ++essai) {
        t.start();
        choix_theme dialogue(etat);
        dialogue.show();
        if (!QTest::qWaitForWindowExposed(&dialogue))
            sortie << "fenêtre jamais montrée\n";
        QApplication::processEvents();
        ouvertures.push_back(t.nsecsElapsed());
    }
    rapport("choix du thème, ouverture avec 41 thèmes et leurs dessins", ouvertures, 150);

    choix_theme dialogue(etat);
    dialogue.show();
    QTest::qWaitForWindowExposed(&dialogue);
    std::vector<qint64> choix;
    for (int essai = 0; essai < 60; ++essai) {
        const int ligne = essai % 42;
        t.start();
        dialogue.choisir(ligne);
        QApplication::processEvents();
        choix.push_back(t.nsecsElapsed());
    }
    sortie << QStringLiteral("  (dernier choix : %1, %2 mots)\n").arg(etat.theme_choisi).arg(etat.nb_mots_theme);
    rapport("choix du thème, compte d'un choix sur 50 000 mots", choix, 30);
    return 0;
}
