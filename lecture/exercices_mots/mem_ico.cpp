/*
 * Qt window for the memory game. The window builds the card labels and their pictures in a grid,
 * plus a panel, score and shadow score for each side, and an exit arrow. Every rule lives in
 * PartieMemoire: eventFilter hands it each card press and release, the exit hands it quitter, and
 * reveil_ wakes it at its next deadline. Each of these ends in actualiser, which redraws through
 * afficher, closes the window once the game is closed, and shows the end dialog once. When neither
 * applies, actualiser re-arms the single-shot timer for the game's next deadline. partie_ reads
 * time from horloge_, which is declared before it and is therefore already started.
 */
#include "mem_ico.h"

#include "ui/sortie.h"
#include "dialogue_fin_memoire.h"
#include "ui/controles_places.h"
#include "ui/noms_controles.h"
#include "ui/bouton_image.h"
#include "ui/dessins.h"
#include "ui/mesures.h"
#include "ui/ressource_une_fois.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

// Called from both dessin_carte and the constructor, so the resources are requested whichever of
// the two runs first.
static void charger_dessins_memoire()
{
    RESSOURCE_UNE_FOIS(cartes_memoire);
    RESSOURCE_UNE_FOIS(dessins_memoire);
}

namespace {

// Returns a running timer so horloge_ is started in the member-init list, before partie_'s clock
// lambda can read it.
QElapsedTimer demarree()
{
    QElapsedTimer t;
    t.start();
    return t;
}

// A score, or its shadow: drawn over the cards' panel without a ground.
QLabel *score(QWidget *parent, const char *nom, int gauche, int haut, const QColor &couleur)
{
    Allure a;
    a.nom = nom;
    a.police = QFont(QStringLiteral("Arial"));
    a.police->setPointSize(36);
    a.police->setBold(true);
    a.alignement = Qt::AlignCenter;
    QLabel *l = nouvelle_etiquette(parent, QStringLiteral("0"), px_rect(gauche, haut, 900, 840), a);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(couleur.name()));
    return l;
}

// The picture label, filling the whole frame, is handed back through `image`.
QFrame *panneau(QWidget *parent, const QString &nom, int haut, QLabel *&image, const QString &dessin)
{
    auto *f = new QFrame(parent);
    f->setObjectName(nom);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(2);
    f->setAutoFillBackground(true);
    f->setGeometry(px_rect(8490, haut, 900, 1005));
    Allure centre;
    centre.alignement = Qt::AlignCenter;
    image = nouvelle_image(f, f->rect(), QPixmap(QStringLiteral(":/memoire/") + dessin), centre);
    return f;
}

void colorer(QWidget *w, QRgb couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(couleur));
    w->setPalette(p);
}

const QRgb jaune = rgb_vb(0x0000FFFF);
const QRgb gris = rgb_vb(0x00C0C0C0);
const QRgb carte_cachee = rgb_vb(0x0080FFFF);
const QRgb carte_visible = rgb_vb(0x00FFFFFF);

} // namespace

// The number is padded to two digits: picture 7 loads ":/memoire/carte_07.png".
QPixmap mem_ico::dessin_carte(int dessin)
{
    charger_dessins_memoire();
    return QPixmap(QStringLiteral(":/memoire/carte_%1.png").arg(dessin, 2, 10, QLatin1Char('0')));
}

mem_ico::mem_ico(const QPixmap &fond2, QWidget *parent, std::function<double()> hasard)
    : ecran_maximise(parent, 9825, 6990),
      horloge_(demarree()),
      partie_([this] { return Instant(horloge_.elapsed()); }, std::move(hasard))
{
    charger_dessins_memoire();
    setObjectName(QStringLiteral("mem_ico"));
    setAttribute(Qt::WA_DeleteOnClose);
    colorer(this, gris);
    setAutoFillBackground(true);
    if (!fond2.isNull())
        changer_image_fond2(fond2);
    changer_image_aire(QStringLiteral("memoire_fond"));

    // Cards fill columns of four: k / 4 is the column and k % 4 the row. Card 5 sits at column 1,
    // row 1, that is at (2415, 1860).
    for (int k = 0; k < nb_cartes; ++k) {
        Allure cadre;
        cadre.cadre = true;
        QLabel *carte = nouvelle_etiquette(fond(), QString(), px_rect(855 + 1560 * (k / 4), 420 + 1440 * (k % 4), 1395, 1215),
                                           cadre);
        carte->setObjectName(QStringLiteral("Etiquette1_%1").arg(k));
        carte->setAutoFillBackground(true);
        // The window filters its own cards, so eventFilter receives their presses and releases.
        carte->installEventFilter(this);
        Etiquette1 << carte;

        Allure centre;
        centre.alignement = Qt::AlignCenter;
        // Each picture is inset by (450, 360) inside its card and is hidden until the card is
        // visible.
        QLabel *image = nouvelle_image(fond(), px_rect(855 + 1560 * (k / 4) + 450, 420 + 1440 * (k % 4) + 360, 735, 615),
                                       dessin_carte(partie_.cartes()[size_t(k)].dessin), centre);
        image->setObjectName(QStringLiteral("Dessin4_%1").arg(k));
        // A click anywhere on a card reaches the card.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        Dessin4 << image;
    }

    etiquette5 = panneau(fond(), QStringLiteral("etiquette5"), 510, dessin2, QStringLiteral("eleve.png"));
    // Each shadow is created before its red score and offset slightly right and down (65 and 10
    // for the pupil), so the score drawn later lies on top of it.
    sc_j_ombr = score(fond(), "sc_j_ombr", 8555, 1630, Qt::gray);
    scorjoueur = score(fond(), "scorjoueur", 8490, 1620, Qt::red);
    etiquette3 = panneau(fond(), QStringLiteral("etiquette3"), 2850, Dessin1, QStringLiteral("ordi.png"));
    sc_ordi_ombr = score(fond(), "sc_ordi_ombr", 8555, 3960, Qt::gray);
    scordi = score(fond(), "scordi", 8490, 3945, Qt::red);

    Image6a = new bouton_image(fond(), QStringLiteral("fleche_retour"), QString(), 30);
    nommer({{Image6a, "Image6a"}, {dessin2, "dessin2"}, {Dessin1, "Dessin1"}});
    Image6a->placer(8505, 5340, 480, 480);
    connect(Image6a, &bouton_image::clique, this, [this] { sortir(*this); });
    // Leaving tells the game to quit, and actualiser then deals with the closed game.
    donner_sortie(*this, [this] {
        partie_.quitter();
        actualiser();
    });

    // One shot, re-armed by every actualiser to the game's next deadline; Qt::PreciseTimer asks
    // for precise timing.
    reveil_.setSingleShot(true);
    reveil_.setTimerType(Qt::PreciseTimer);
    connect(&reveil_, &QTimer::timeout, this, [this] {
        partie_.avancer();
        actualiser();
    });
    afficher();
    actualiser();
}

bool mem_ico::eventFilter(QObject *objet, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
        // Objects that are not cards give -1 and go on to the base filter.
        const int k = int(Etiquette1.indexOf(static_cast<QLabel *>(objet)));
        if (k >= 0) {
            if (e->type() == QEvent::MouseButtonPress)
                partie_.appuyer(k);
            else
                partie_.relacher(k);
            actualiser();
            // The event is consumed after the game has had it.
            return true;
        }
    }
    return ecran_maximise::eventFilter(objet, e);
}

void mem_ico::actualiser()
{
    // Set only while the end dialog runs, so calls made from inside it change nothing.
    if (fin_en_cours_)
        return;
    afficher();
    if (partie_.fermee()) {
        reveil_.stop();
        unsetCursor();
        close();
        return;
    }
    if (const auto fin = partie_.prendre_fin()) {
        // The game's clocks are stopped: nothing runs behind the dialog.
        reveil_.stop();
        fin_en_cours_ = true;
        // The flag is cleared after the dialog returns. The game then quits, and a second
        // actualiser closes the window.
        montrer_fin_memoire(*fin, this);
        fin_en_cours_ = false;
        partie_.quitter();
        actualiser();
        return;
    }
    if (const auto echeance = partie_.prochaine_echeance())
        reveil_.start(int(std::max<Instant>(0, *echeance - horloge_.elapsed())));
    else
        reveil_.stop();
}

void mem_ico::afficher()
{
    for (int k = 0; k < nb_cartes; ++k) {
        const Carte &c = partie_.cartes()[size_t(k)];
        QLabel *carte = Etiquette1.at(k);
        QLabel *image = Dessin4.at(k);
        // Removed cards are hidden. Hidden and visible cards differ only in colour and in whether
        // their picture shows.
        carte->setVisible(c.etat != Carte::Retiree);
        colorer(carte, c.etat == Carte::Visible ? carte_visible : carte_cachee);
        image->setVisible(c.etat == Carte::Visible);
        if (c.etat == Carte::Visible)
            image->raise();
    }
    const bool eleve = partie_.panneau_actif() == PartieMemoire::Joueur::eleve;
    // The active side's panel is yellow and the other grey.
    colorer(etiquette5, eleve ? jaune : gris);
    colorer(etiquette3, eleve ? gris : jaune);
    scorjoueur->setText(QString::number(partie_.score_eleve()));
    sc_j_ombr->setText(scorjoueur->text());
    scordi->setText(QString::number(partie_.score_ordi()));
    sc_ordi_ombr->setText(scordi->text());
    // The wait cursor is shown whenever the game reports its hourglass.
    if (partie_.sablier())
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void ouvrir_mem_ico(EtatSorbel &, const TexteExercice &, QWidget *page)
{
    // The state and text are not read. The game is parented to the page and shown maximised at
    // once.
    auto *jeu = new mem_ico(QPixmap(), page);
    jeu->afficher_maximise();
}
