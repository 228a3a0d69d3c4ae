#include "demarrage.h"

#include "exo.h"
#include "form1.h"
#include "ui/intro.h"
#include "appli/dossier_appli.h"
#include "base/restes.h"
#include "motdepasse/code_maitre.h"

Sorbel::Sorbel() = default;
Sorbel::~Sorbel() = default;

std::unique_ptr<Sorbel> demarrer_sorbel(const QList<LigneExercice> &exercices, const QString &dossier_programme)
{
    auto sorbel = std::make_unique<Sorbel>();
    sorbel->splash = std::make_unique<intro>(QStringLiteral("Sorbel"), QStringLiteral("Ouvrane de lecture"));  // version shown, centred
    EtatSorbel &etat = sorbel->etat;
    etat.exercices = exercices;
    etat.dossier_appli = dossier_programme.isEmpty() ? calculer_dossier_appli() : dossier_appli_depuis(dossier_programme);
    // What writes killed halfway left behind.
    nettoyer_restes(etat.dossier_appli);
    // On screen before the reading screen is even built: it is the first thing
    // the pupil sees, and its load below only shows it again.
    sorbel->splash->montrer();
    sorbel->lecture = std::make_unique<Form1>(etat);
    Form1 *lecture = sorbel->lecture.get();
    Sorbel *s = sorbel.get();
    QObject::connect(lecture, &Form1::exercices_demandes, lecture, [s, lecture] {
        ouvrir_exo(s->etat, lecture->page_lue(), lecture);
    });
    QObject::connect(sorbel->splash.get(), &intro::ok, lecture, [lecture] {
        // The reading screen, then the book chooser over it (modal).
        lecture->afficher_maximise();
        lecture->chooser()->montrer();
    });
    lecture->charger(sorbel->splash.get());
    etat.code_maitre = lire_code_maitre(etat.dossier_appli);
    // The dictionary read on a thread of its own while the splash waits for
    // its OK: the first dictation or theme picked need not read it.
    etat.dico->preparer(etat.dossier_appli);
    return sorbel;
}
