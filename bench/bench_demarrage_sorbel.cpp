// Start-up as the user sees it: from starting the program to its splash on
// screen, that is mapped by the X server and holding what the program drew
// (not a blank window). Measured from outside on the workshop itself (PROGRAMME),
// beside a bare Qt window of the splash's size started the same way in the same
// run. Median, 90th percentile and the ratio of the medians. Run under an X
// server (xvfb-run), the application folder as built.

#include "demarrage_x.h"
#include "outils_bench.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ecran_x x;
    if (!x.ok())
        return 1;
    std::printf("charge de la machine (1 min) : %s\n", qPrintable(charge_machine()));
    const QSize accueil(376, 271);  // the splash: 5640 × 4065 twips
    const QString programme = QStringLiteral(DOSSIER_APPLI_DEMO "/" PROGRAMME);
    const QString nue = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fenetre_nue"));
    std::vector<double> t_programme, t_nue;
    // Alternated, so that the load of the machine weighs on both alike.
    for (int i = 0; i < 31; ++i) {
        for (const auto &[chemin, temps] : {std::pair{nue, &t_nue}, std::pair{programme, &t_programme}}) {
            QProcess enfant;
            const double d = demarrer_jusqu_a_fenetre(x, enfant, chemin, accueil);
            arreter(enfant);
            if (d > 0)
                temps->push_back(d);
        }
    }
    if (t_programme.empty() || t_nue.empty()) {
        std::printf("une fenêtre n'est jamais apparue (%s : %zu, fenêtre nue : %zu)\n", PROGRAMME, t_programme.size(),
                    t_nue.size());
        return 1;
    }
    rapport_ms(QStringLiteral(PROGRAMME " jusqu'à l'accueil dessiné"), t_programme, -1);
    rapport_ms(QStringLiteral("fenêtre Qt nue de même taille"), t_nue, -1);
    std::printf("rapport des médianes : %.2f (cible ≤ 1,3)\n", resumer(t_programme).mediane / resumer(t_nue).mediane);
    return 0;
}
