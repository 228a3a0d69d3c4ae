/*
 * Builds the writing workshop in a fixed order. The core pictures are registered and the splash is
 * created. The application folder is chosen and cleared of leftovers, and the splash is shown. The
 * main screen is then built and loaded over the splash, and the teacher password code is read
 * last.
 */
#include "demarrage.h"

#include "form1.h"
#include "appli/dossier_appli.h"
#include "base/restes.h"
#include "motdepasse/code_maitre.h"
#include "ui/intro.h"

Gravon::Gravon() = default;
Gravon::~Gravon() = default;

std::unique_ptr<Gravon> demarrer_gravon(const QString &dossier_programme, branchements_gravon branchements)
{
    auto g = std::make_unique<Gravon>();
    charger_dessins_noyau();
    g->splash = std::make_unique<intro>(QStringLiteral("Gravon"), QStringLiteral("ouvrane d'écriture"),
                                        QStringLiteral("gravon"));
    EtatGravon &etat = g->etat;
    etat.dossier_appli = dossier_programme.isEmpty() ? calculer_dossier_appli() : dossier_appli_depuis(dossier_programme);
    nettoyer_restes(etat.dossier_appli);
    // On screen before the main screen is even built.
    g->splash->montrer();
    g->ecran = std::make_unique<gravon::Form1>(etat, std::move(branchements));
    gravon::Form1 *ecran = g->ecran.get();
    // The main screen stays hidden until the splash emits ok; demarrer_apres_accueil then shows it
    // and starts the chooser's timer.
    QObject::connect(g->splash.get(), &intro::ok, ecran, [ecran] { ecran->demarrer_apres_accueil(); });
    ecran->charger(g->splash.get());
    etat.code_maitre = lire_code_maitre(etat.dossier_appli);
    return g;
}
