#include "demarrage_corpus.h"

#include "analyse_lexicale.h"
#include "changer_corpus.h"
#include "form2.h"
#include "appli/memoire.h"
#include "pages/ecran_pages.h"
#include "texte/version.h"
#include "ui/modal.h"
#include "ui/messages.h"
#include "ui/pointeur.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>

const QString Corpus::message_livre_illisible = QStringLiteral("Ce livre ne peut pas être ouvert!");

Corpus::Corpus(const QString &dossier_appli, std::function<void()> fin_programme)
    : fin_programme_(std::move(fin_programme))
{
    // Counts of large books come and go.
    memoire_rendue_a_chaque_liberation();
    etat_.dossier_appli = dossier_appli;
    ecran_pages::Options options;
    options.legende = QStringLiteral("CORPUS ") + texte_version_programme();
    options.controles_differes = true;  // built under the chooser, once it is drawn
    ecran_ = std::make_unique<ecran_pages>(etat_.dossier_appli, options);
    connect(ecran_.get(), &ecran_pages::changer_livre_demande, this, &Corpus::changer_de_livre);
    connect(ecran_.get(), &ecran_pages::analyse_demandee, this, &Corpus::analyser);
    connect(ecran_.get(), &ecran_pages::sortie_demandee, this, &Corpus::quitter);
}

Corpus::~Corpus() = default;

void Corpus::demarrer()
{
    pointeur_normal();
    // The chooser covers the page screen's whole client area: at start the page
    // screen is built and painted once the chooser is drawn, not before it.
    ecran_->setUpdatesEnabled(false);
    ecran_->show();
    choisir_livre(true);
}

bool Corpus::eventFilter(QObject *objet, QEvent *e)
{
    if (e->type() == QEvent::Paint) {
        objet->removeEventFilter(this);
        QTimer::singleShot(0, ecran_.get(), [this] { montrer_ecran(); });
    }
    return false;
}

void Corpus::choisir_livre(bool demarrage)
{
    while (!etat_.fin) {
        changer_corpus choix(etat_, *ecran_, ecran_.get());
        QString fichier;
        connect(&choix, &changer_corpus::livre_choisi, this, [&fichier](const QString &f) { fichier = f; });
        if (!ecran_->updatesEnabled())
            choix.installEventFilter(this);
        montrer_modal(choix);
        montrer_ecran();
        if (etat_.fin || fichier.isEmpty())
            break;
        ecran_->changer_titre(fichier);
        if (ecran_->ouvrir_livre(fichier, demarrage))
            return;
        // Why, as the book's record set tells it (damaged, not a book, a page too long…).
        message_ok(ecran_.get(), message_livre_illisible + u'\n' + ecran_->livre().erreur());
    }
    quitter();
}

void Corpus::montrer_ecran()
{
    ecran_->construire_controles();
    ecran_->setUpdatesEnabled(true);
}

ecran_pages &Corpus::ecran()
{
    ecran_->construire_controles();
    return *ecran_;
}

void Corpus::changer_de_livre()
{
    // Closed first, so that the chooser may delete it.
    ecran_->fermer_livre();
    choisir_livre(false);
}

void Corpus::analyser()
{
    montrer_sablier();
    {
        AnalyseLexicale analyse;
        analyse = analyser_livre(ecran_->livre());
        Form2 fenetre(analyse, *ecran_, ecran_.get());
        pointeur_normal();
        montrer_modal(fenetre);
    }
    // A large book's words and their three lists are gone: their pages too.
    rendre_memoire_liberee();
    ecran_->revenir_au_debut();
}

void Corpus::quitter()
{
    etat_.fin = true;
    ecran_->fermer_livre();
    ecran_->hide();
    if (fin_programme_)
        fin_programme_();
}
