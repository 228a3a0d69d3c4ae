// Opening the scrambled sentence on a long text whose only sentence that can be
// offered is the very last one: from the opener its button calls to the screen
// drawn on screen. Prints the median and the 90th percentile. Run on an X server.
#include "application_banc.h"
#include "outils_bench.h"

#include "exercices_mots/ph_mel.h"
#include "noyau/etat_sorbel.h"

#include <QApplication>

namespace {

// Titles and short lines a child's book is full of: none has 4 to 32 elements.
QString construire_texte(int longueur)
{
    const char *const morceaux[] = {"Le loup\r\n", "Il pleut. ", "Oui! ", "Au revoir\r\n", "Et toi? ",
                                    "La forêt; ", "Au jardin\r\n", "Vite! ", "Un; "};
    const QString fin = QStringLiteral("Le petit chat dort sur le lit.");
    QString texte;
    texte.reserve(longueur);
    for (int i = 0; texte.size() < longueur - fin.size(); ++i)
        texte += QString::fromUtf8(morceaux[i % std::size(morceaux)]);
    texte.truncate(longueur - fin.size());
    return texte + fin;
}

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv);
    if (!banc.prete())
        return 1;
    EtatSorbel etat;
    const QString texte = construire_texte(100000);
    const TexteExercice texte_page = texte_exercice_de(texte);
    int num_phrase = 0;
    QString offerte;
    const auto mesures = mesurer_ouvertures<ph_mel>(30, [&] {
        ouvrir_ph_mel(etat, texte_page, num_phrase, nullptr);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *e = qobject_cast<ph_mel *>(w))
                offerte = e->phrase_courante();
    });
    sortie << QStringLiteral("(texte de %1 caractères, phrase offerte : « %2 »)\n")
                  .arg(texte.size())
                  .arg(offerte);
    rapport("phrase mélangée, du bouton à l'écran dessiné", mesures, -1);
    return fin_du_banc();
}
