// The picture test on a large dictionary: 50,000 words, 10,000 of them with a
// picture of the demo dictionary's. What the pupil waits for: from the opener
// the test is started by to its twenty pictures drawn on screen. Run on an X
// server.

#include "application_banc.h"
#include "dico_banc.h"
#include "base/instruction_sqlite.h"
#include "outils_bench.h"

#include "exercices_mots/images.h"
#include "noyau/etat_sorbel.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

namespace {

void remplir_dico(const QString &chemin)
{
    creer_base(chemin, SorteBase::dico);
    inserer(chemin, "INSERT INTO dico (mot, determinant, categorie, \"icone integree\") VALUES (?, 'le', 1, ?)", 50000,
            [](sqlite3_stmt *r, int i) {
                lier_valeur(r, 1, QStringLiteral("mot%1").arg((i * 7919) % 50000, 5, 10, QLatin1Char('0')));
                lier_valeur(r, 2, i % 5 == 0 ? QVariant(image_demo(i / 5)) : QVariant());
            });
}

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv);
    if (!banc.prete())
        return 1;
    QTemporaryDir dossier;
    remplir_dico(dossier.filePath(nom_base_dico));
    EtatSorbel etat;
    etat.dossier_appli = dossier.path() + u'/';

    qsizetype nb_images = 0;
    const auto mesures = mesurer_ouvertures<images>(15, [&] {
        ouvrir_images(etat, {}, nullptr);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *e = qobject_cast<images *>(w))
                nb_images = e->partie().nb_images();
    });
    sortie << QStringLiteral("(%1 images dans la grille)\n").arg(nb_images);
    rapport("test d'images (10 000 mots à image sur 50 000), jusqu'à la grille dessinée", mesures, 200);
    return fin_du_banc();
}
