// What a pupil waits for in the word dictation and the known-words list: the
// dictation's screen opened on the demo dictionary and on the 50,000-word
// bench dictionary (20,000 words with a picture of the demo dictionary's),
// from the button's call to the screen drawn with its first series, in a run
// started as Sorbel starts (its dictionary made ready apart, as long as a
// pupil takes to reach the dictation), the first opening held to the target as
// the median is, and opened at once after the start for reference; for
// reference too, its dictionary selection
// alone and a new series; the known-words list's window opened on 5,000
// entries up to its drawing on screen, and the known-words file read, written
// and laid out for printing. Run on an X server.

#include "base/dico.h"
#include "base/schemas.h"
#include "exercices_texte/defile.h"
#include "exercices_texte/partie_dictee.h"
#include "exercices_texte/serie_dictee.h"
#include "noyau/etat_sorbel.h"
#include "noyau/liste_mots_connus.h"
#include "noyau/mots_connus.h"
#include "noyau/vues_mots_connus.h"
#include "application_banc.h"
#include "dico_banc.h"
#include "outils_bench.h"
#include "sorbel_banc.h"
#include "texte/tri.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

namespace {

// The dictation opened on the dictionary of `dossier` in a run started as
// Sorbel starts, and opened at once after such a start (for reference).
void bench_ouverture(const QString &dossier, const QString &quel_dico)
{
    EtatSorbel etat;
    preparer_comme_au_demarrage(etat, dossier);
    rapport(QStringLiteral("Dictée de mots ouverte (%1), du bouton à l'écran dessiné avec sa série").arg(quel_dico),
            mesurer_ouvertures<defile>(15, [&] { ouvrir_defile(etat, {}, nullptr); }), 40, tenue_par::mediane, true);

    EtatSorbel aussitot;
    aussitot.dossier_appli = etat.dossier_appli;
    aussitot.dico->preparer(aussitot.dossier_appli);
    rapport(QStringLiteral("  la même, ouverte aussitôt le démarrage (référence)"),
            mesurer_ouvertures<defile>(1, [&] { ouvrir_defile(aussitot, {}, nullptr); }), -1);
}

void bench_selection(const QTemporaryDir &dossier, EtatSorbel &etat)
{
    creer_base(dossier.filePath(nom_base_dico), SorteBase::dico);
    const QStringList mots = mots_francais(50000);
    // Two words in five have a picture: 20,000.
    QList<MotDico> lignes;
    for (int i = 0; i < 50000; ++i)
        lignes << MotDico{mots[i], QStringLiteral("le"), QStringLiteral("/animaux/"), 1, {},
                          i % 5 < 2 ? image_demo(i) : QByteArray()};
    {
        Dictionnaire dico;
        dico.ouvrir(dossier.path());
        dico.ajouter_mots(lignes);
    }

    etat.dossier_appli = dossier.path() + u'/';
    bench_ouverture(dossier.path(), QStringLiteral("50 000 mots, 20 000 images"));

    std::vector<qint64> mesures;
    QElapsedTimer t;
    QStringList liste;
    for (int essai = 0; essai < 15; ++essai) {
        t.start();
        Dictionnaire dico;
        dico.ouvrir(dossier.path());
        liste = dico.mots_dictee(QString()).value_or(QStringList());
        mesures.push_back(t.nsecsElapsed());
    }
    sortie << QStringLiteral("  (%1 mots dans la sélection)\n").arg(liste.size());
    rapport("  ouverture du dictionnaire et sélection seules (référence)", mesures, -1);

    Dictionnaire dico;
    dico.ouvrir(dossier.path());
    mesures.clear();
    for (int essai = 0; essai < 100; ++essai) {
        t.start();
        const QList<LigneDictee> lignes = lignes_dico(dico, liste, tirer_indices(static_cast<int>(liste.size())));
        for (const LigneDictee &l : lignes)
            QImage::fromData(l.image);
        mesures.push_back(t.nsecsElapsed());
    }
    rapport("Dictée, nouvelle série (six recherches, six images, calcul seul)", mesures, 30);
}

void bench_mots_connus(const QTemporaryDir &dossier, EtatSorbel &etat)
{
    const QStringList mots = mots_francais(5000);
    QStringList entrees;
    for (const QString &m : mots)
        entrees.append(QStringLiteral("le ") + m);
    trier_liste(entrees);
    etat.dossier_appli = dossier.path() + u'/';
    etat.groupe_courant = QStringLiteral("CP");
    etat.eleve_courant = QStringLiteral("Léa");

    std::vector<qint64> mesures;
    QElapsedTimer t;
    for (int essai = 0; essai < 50; ++essai) {
        t.start();
        stocker_mots(etat.dossier_appli, etat.groupe_courant, etat.eleve_courant, entrees);
        mesures.push_back(t.nsecsElapsed());
    }
    rapport("Mots connus, 5 000 entrées écrites (calcul seul)", mesures, 20);

    mesures.clear();
    for (int essai = 0; essai < 50; ++essai) {
        t.start();
        MotsConnus connus;
        connus.ajouter_lues(lire_mots_connus(etat.dossier_appli, etat.groupe_courant, etat.eleve_courant).entrees);
        mesures.push_back(t.nsecsElapsed());
    }
    rapport("Mots connus, 5 000 entrées lues et classées (calcul seul)", mesures, 20);

    mesures.clear();
    for (int essai = 0; essai < 100; ++essai) {
        t.start();
        disposer_impression(etat.eleve_courant, etat.groupe_courant, entrees, 80, 66);
        mesures.push_back(t.nsecsElapsed());
    }
    rapport("Mots connus, mise en page de l'impression de 5 000 entrées (calcul seul)", mesures, 10);

    std::unique_ptr<liste_mots_connus> fenetre;
    mesures = mesurer_ecran(15, [&] { fenetre.reset(); }, [&] {
        fenetre = std::make_unique<liste_mots_connus>(etat);
        fenetre->show();
    });
    fenetre.reset();
    rapport("Liste des mots connus ouverte sur 5 000 entrées, jusqu'à la fenêtre dessinée", mesures, 150);
}

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv);
    if (!banc.prete())
        return 1;
    QTemporaryDir demo;
    copier_dossier_demo(demo.path(), false);
    bench_ouverture(demo.path(), QStringLiteral("dictionnaire de démonstration"));
    QTemporaryDir dossier;
    EtatSorbel etat;
    bench_selection(dossier, etat);
    bench_mots_connus(dossier, etat);
    return fin_du_banc();
}
