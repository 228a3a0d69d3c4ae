// Opening the sentence-without-spaces and rebuilding screens on a page of 300
// words: from the opener their buttons call to the screen drawn on screen.
// Prints the median and the 90th percentile. Run on an X server.
#include "outils_bench.h"

#include "exercices_texte/Wespaces.h"
#include "exercices_texte/recons.h"
#include "noyau/etat_sorbel.h"
#include "ui/interface.h"

#include <QApplication>
#include <QRandomGenerator>

namespace {

const QStringList mots = {
    "le", "petit", "chat", "dort", "sur", "la", "chaise", "bleue", "et", "il", "rêve", "d'une", "souris",
    "grise", "qui", "court", "dans", "le", "jardin", "sous", "les", "grands", "arbres", "verts", "du", "matin"};

QString page_de_300_mots()
{
    QRandomGenerator g{7};
    QString t = QStringLiteral("Le");
    for (int i = 1; i < 300; ++i) {
        t += (i % 12 == 0) ? QStringLiteral(". Puis ") : (i % 7 == 0 ? QStringLiteral(", ") : QStringLiteral(" "));
        t += mots.at(int(g.bounded(mots.size())));
    }
    return t + QLatin1Char('.');
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!sur_serveur_x())
        return 1;
    preparer_interface();
    EtatSorbel etat;
    etat.texte_copie = page_de_300_mots();
    rapport("ouverture de la phrase sans espaces, jusqu'à l'écran dessiné",
            mesurer_ouvertures<Wespaces>(25, [&] { ouvrir_Wespaces(etat, nullptr); }), -1);
    rapport("ouverture de la reconstitution, jusqu'à l'écran dessiné",
            mesurer_ouvertures<recons>(25, [&] { ouvrir_recons(etat, nullptr); }), -1);
    return 0;
}
