/*
 * Builds the picture test over the exercise frame: a yellow panel holds the pictures placed by
 * preparer_partie, each watched by eventFilter. During exploration a press shows the picture's
 * word and its shadow beside it; during the test a completed click goes to PartieImages. afficher
 * redraws from the game after each change: score, which pictures show, the asked word and its
 * shadow, and the red arrow painted by fleche_images. hasard_ is the one draw source, passed both
 * to the grid filling and to the game. ouvrir_images deletes the screen at once when there is no
 * picture.
 */
#include "images.h"

#include "base/dico.h"
#include "mots_images.h"
#include "ui/bouton_image.h"
#include "ui/dessins.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/polices.h"
#include "ui/ressource_une_fois.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

static void charger_dessins_images()
{
    RESSOURCE_UNE_FOIS(dessins_memoire);
}

// The three red strokes of the arrow over the grid's panel; clicks go through.
class fleche_images : public QWidget
{
public:
    explicit fleche_images(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    std::optional<Fleche> fleche;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // With no arrow nothing is painted, so the widget stays invisible over the panel; each
        // stroke end is in twips and goes through px.
        if (!fleche)
            return;
        QPainter p(this);
        p.setPen(QPen(Qt::red, 2));
        for (const QLine &l : {fleche->tige, fleche->gauche, fleche->droite})
            p.drawLine(px(l.x1(), l.y1()), px(l.x2(), l.y2()));
    }
};

namespace {

// Starts hidden with no text; exploration and test each give it its own font, background and
// frame.
QLabel *etiquette(QWidget *parent, const char *nom, const QColor &couleur)
{
    Allure a;
    a.nom = nom;
    a.couleur = couleur;
    a.alignement = Qt::AlignCenter;
    QLabel *l = nouvelle_etiquette(parent, QString(), QRect(), a);
    l->hide();
    return l;
}

void colorer(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// Turns pixel geometry back into twips, the unit fleche_sous gets the picture's box in.
QRect rect_twips(const QWidget *w)
{
    return {twips(w->x()), twips(w->y()), twips(w->width()), twips(w->height())};
}

} // namespace

images::images(EtatSorbel &etat, QWidget *parent, std::function<double()> hasard)
    : cadre_exercice(etat, 6, QPixmap(), parent), hasard_(std::move(hasard))
{
    charger_dessins_images();
    setObjectName(QStringLiteral("images"));
    colorer(this, QPalette::Window, couleur_vb(0x00000080));
    redimensionner_aire(9805, 7000);
    colorer(fond(), QPalette::Window, couleur_vb(0x0080FF80));
    image_aire()->setPixmap(dessin(QStringLiteral("images_fond"), fond()->size()));

    // What this screen keeps of the frame: the name, the lights, the exit arrow.
    Panel3D1->setObjectName(QStringLiteral("Panel3D2"));
    nom_eleve->setGeometry(px_rect(3870, 270, 1815, 375));
    Image1->hide();
    de->hide();
    Image6->placer(8355, 5385, 480, 480);

    grille = new QFrame(fond());
    grille->setObjectName(QStringLiteral("Panel3D1"));
    grille->setFrameStyle(QFrame::Panel | QFrame::Raised);
    grille->setLineWidth(2);
    grille->setAutoFillBackground(true);
    colorer(grille, QPalette::Window, Qt::yellow);
    grille->setGeometry(px_rect(1125, 855, 7080, 4725));

    Allure consigne;
    consigne.nom = "Label3";
    consigne.police = police(police_comic, 9.75);
    consigne.couleur = Qt::red;
    consigne.alignement = Qt::AlignLeft | Qt::AlignTop;
    consigne.retour_ligne = true;
    Label3 = nouvelle_etiquette(grille,
                                QStringLiteral("Tu peux cliquer les images pour voir leur étiquette. Quand tu veux "
                                               "commencer le test, clique sur le bouton "),
                                px_rect(1350, 2115, 3960, 1305), consigne);

    Image3 = new bouton_image(grille, QStringLiteral("images_depart"), QString(), 0);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->placer(3915, 2760, 480, 480);
    // A press swaps in the pressed picture and beeps, a release restores it, and a click starts
    // the test.
    connect(Image3, &bouton_image::appuye, this, [this] {
        Image3->changer_dessin(QStringLiteral("images_depart_enfonce"));
        QApplication::beep();
    });
    connect(Image3, &bouton_image::relache, this,
            [this] { Image3->changer_dessin(QStringLiteral("images_depart")); });
    connect(Image3, &bouton_image::clique, this, &images::commencer_test);

    Label1 = etiquette(grille, "Label1", Qt::gray);
    Label2 = etiquette(grille, "Label2", Qt::blue);

    // Covers the whole panel, so its twips coordinates are those of the pictures inside it.
    fleche_ = new fleche_images(grille);
    fleche_->setGeometry(grille->rect());

    Allure score = allure_score_encadre();
    score.nom = "score_images";
    score_images = nouvelle_etiquette(fond(), QStringLiteral("0"), px_rect(8730, 900, 450, 420), score);

    ouvrir_exercice(Qt::lightGray);
}

images::~images() = default;

void images::preparer_partie()
{
    Dictionnaire dico;
    std::optional<QList<ImageGrille>> grille_lue;
    if (dico.ouvrir(etat().dossier_appli)) {
        if (const auto liste = lister_mots_images(dico))
            grille_lue = remplir_grille(dico, *liste, hasard_);
    }
    // A dictionary that cannot be opened, a word list that cannot be read or a grid that cannot be
    // filled keeps only the error: no picture is made and partie_ stays built from an empty list.
    if (!grille_lue) {
        erreur_ = dico.erreur();
        return;
    }
    QStringList textes;
    for (int i = 0; i < grille_lue->size(); ++i) {
        const ImageGrille &g = grille_lue->at(i);
        textes << g.texte;
        // place_image gives the twips corner for index i; a null picture still gets a 32 by 32
        // label so it can be pressed.
        const QPoint place = place_image(i);
        // Each at the natural size of its picture.
        QLabel *l = nouvelle_image(grille, QRect(px(place.x(), place.y()), g.image.isNull() ? QSize(32, 32) : g.image.size()),
                                   QPixmap::fromImage(g.image));
        l->setObjectName(QStringLiteral("icone_%1").arg(i));
        l->installEventFilter(this);
        icone << l;
    }
    // Built from the words in grid order, so game index i is icone.at(i).
    partie_ = PartieImages(textes);
    // Exploration: white labels of 12 points, the shadow with a border.
    for (QLabel *l : {Label1, Label2}) {
        l->setAutoFillBackground(true);
        colorer(l, QPalette::Window, Qt::white);
        l->setFont(police(police_arial, 12));
    }
    // In exploration only the shadow has a box; commencer_test removes both frames.
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    fleche_->raise();
    afficher();
}

std::optional<int> images::note_partie() const
{
    return partie_.note();
}

void images::commencer_test()
{
    // Ignored unless still exploring with at least one picture, so the start button works once.
    if (!partie_.exploration() || partie_.nb_images() == 0)
        return;
    partie_.commencer(hasard_);
    Image3->hide();
    Label3->setText(QStringLiteral("Clique sur l'image correspondant au mot"));
    for (QLabel *l : {Label1, Label2}) {
        l->setAutoFillBackground(false);
        l->setFrameStyle(QFrame::NoFrame);
        l->setFont(police(police_arial, 18));
    }
    afficher();
}

void images::cliquer_image(int k)
{
    partie_.cliquer(k, hasard_);
    afficher();
}

std::optional<Fleche> images::fleche() const
{
    return fleche_->fleche;
}

bool images::eventFilter(QObject *objet, QEvent *e)
{
    const int i = int(icone.indexOf(qobject_cast<QLabel *>(objet)));
    // indexOf gives -1 for anything that is not a picture; those, and other event types, go on to
    // the frame's filter.
    if (i < 0 || (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease))
        return cadre_exercice::eventFilter(objet, e);
    QLabel *image = icone.at(i);
    const bool appui = e->type() == QEvent::MouseButtonPress;
    image->setFrameStyle(appui ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    if (partie_.exploration()) {
        Label1->setVisible(appui);
        Label2->setVisible(appui);
        if (appui) {
            // The word and its shadow are placed from the picture's corner in twips, through
            // place_ombre_exploration and place_mot_exploration.
            const QPoint coin(twips(image->x()), twips(image->y()));
            for (QLabel *l : {Label1, Label2}) {
                l->setText(partie_.texte(i));
                l->adjustSize();
            }
            const QPoint ombre = place_ombre_exploration(coin), mot = place_mot_exploration(coin);
            Label1->move(px(ombre.x(), ombre.y()));
            Label2->move(px(mot.x(), mot.y()));
            Label1->raise();
            Label2->raise();
        }
    } else if (!appui && image->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint())) {
        cliquer_image(i);
    }
    return true;
}

void images::afficher()
{
    score_images->setText(QString::number(partie_.score()));
    // In exploration the labels belong to eventFilter, so only the score is refreshed.
    if (partie_.exploration())
        return;
    for (int i = 0; i < icone.size(); ++i)
        icone.at(i)->setVisible(partie_.visible(i));
    const bool en_test = partie_.en_test();
    Label3->setVisible(en_test);
    for (QLabel *l : {Label1, Label2}) {
        l->setVisible(en_test);
        l->setText(partie_.texte_demande());
        l->adjustSize();
    }
    // The word at fixed places, its shadow 20 twips right of and below it.
    Label1->move(px(3210, 3810));
    Label2->move(px(3190, 3790));
    Label2->raise();
    const auto f = partie_.fleche();
    // The arrow goes under the picture the game names and is cleared otherwise; update repaints
    // it.
    fleche_->fleche = f ? std::optional<Fleche>(fleche_sous(rect_twips(icone.at(*f)))) : std::nullopt;
    fleche_->raise();
    fleche_->update();
}

void ouvrir_images(EtatSorbel &etat, const TexteExercice &, QWidget *page)
{
    auto *ecran = new images(etat, page);
    // The warning comes before the check, so the reason is seen even when the screen then closes.
    if (!ecran->erreur().isEmpty())
        message_ok(page, ecran->erreur(), icone_message::avertissement);
    if (ecran->partie().nb_images() == 0) {
        // Nothing to draw: the screen goes at once, and nothing is written.
        delete ecran;
        return;
    }
    montrer_exercice(ecran);
}
