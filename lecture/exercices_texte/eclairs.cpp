/*
 * Builds the flash-word screen and drives it from `PartieEclairs`, which holds all the game state
 * while the widgets only mirror it. The constructor lays out the clickable word labels, the yellow
 * flash box and the waiting, shown, right and wrong pictures. A click on the flash box, or the
 * Space bar, calls `flasher_mot`: it asks `partie_` for a word, shows it for
 * `partie_.duree_flash()` seconds through `attendre`, then puts stars back and swaps the pictures.
 * A click on a word goes through `repondre`: `partie_` judges it, the word is coloured, the score
 * is updated and, once the game is finished, the flash is hidden and every word is disabled.
 */
#include "eclairs.h"

#include "appli/attente.h"
#include "exercices/apparence_etiquette.h"
#include "ui/noms_controles.h"
#include "ui/bouton_image.h"
#include "ui/dessins.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/polices.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// Twelve stars stand in the box before any flash, and seventeen after each one (set at the end of
// `flasher_mot`).
const QString etoiles_depart(12, QLatin1Char('*'));
const QString etoiles_apres(17, QLatin1Char('*'));
// The verdict text is dark red when wrong and green when right; yellow fills both the flash box
// and the frame behind it.
const QColor rouge_faux(128, 0, 0);
const QColor vert_eclair(0, 128, 0);
const QColor jaune(255, 255, 0);

// A word to choose: framed in black on white, its text in `couleur`.
ApparenceEtiquette apparence_mot(const QColor &couleur)
{
    return {QColor(Qt::white), couleur, true};
}

// A palette is set whole, so the widget's palette is copied, one role is changed, and the copy is
// set back.
void colorer(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

} // namespace

// `attendre` starts as `attendre_ms`; being a public `std::function`, it can be replaced before
// any flash.
eclairs::eclairs(EtatSorbel &etat, const TexteExercice &texte, QWidget *parent)
    : cadre_exercice(etat, 5, QPixmap(), parent), attendre(attendre_ms), partie_(texte.jetons)
{
    setFocusPolicy(Qt::StrongFocus);
    changer_image_aire(QString());
    fond()->setAutoFillBackground(true);
    colorer(fond(), QPalette::Window, QColor(128, 255, 128));
    nom_eleve->move(px(3870, 270));
    Image1->placer(5760, 270, 480, 480);
    Image6->placer(8505, 5340, 480, 480);

    // Indices 0 to 4 go in the left column at x 990 and 5 onward in the right column at x 5430,
    // each table holding five heights. For example, i = 7 gives x 5430 and y = hauts_droite[2] =
    // 2715. The two tables differ only in the fourth row.
    constexpr int hauts_gauche[] = {1035, 1875, 2715, 3555, 4395};
    constexpr int hauts_droite[] = {1035, 1875, 2715, 3570, 4395};
    for (int i = 0; i < nb_etiquettes_eclairs; ++i) {
        auto *e = new etiquette_mot(fond());
        e->setGeometry(px_rect(i < 5 ? 990 : 5430, i < 5 ? hauts_gauche[i] : hauts_droite[i - 5], 2775, 495));
        e->setAlignment(Qt::AlignCenter);
        e->setFont(police(police_comic, 15.75));
        appliquer_apparence(e, apparence_mot(Qt::black));
        e->show();
        e->setObjectName(QStringLiteral("Etiquette1_%1").arg(i));
        // `i` is captured by value, so each label reports its own index.
        connect(e, &etiquette_mot::relachee, this, [this, i] { repondre(i); });
        Etiquette1.append(e);
    }

    Label1 = new etiquette_mot(fond());
    Label1->setGeometry(px_rect(3045, 5340, 2985, 675));
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setAutoFillBackground(true);
    colorer(Label1, QPalette::Window, jaune);
    flash = new etiquette_mot(fond());
    flash->setGeometry(px_rect(3090, 5445, 2895, 495));
    flash->setAlignment(Qt::AlignCenter);
    flash->setFont(police(police_comic, 15.75));
    flash->setAutoFillBackground(true);
    colorer(flash, QPalette::Window, jaune);
    flash->setText(etoiles_depart);
    flash->setToolTip(QStringLiteral("clique pour voir le mot"));
    Label1->show();
    flash->show();
    // The flash and the yellow box behind it both count as a click on the label (`true`); the
    // Space bar passes `false`.
    connect(flash, &etiquette_mot::relachee, this, [this] { flasher_mot(true); });
    connect(Label1, &etiquette_mot::relachee, this, [this] { flasher_mot(true); });

    Image1bas = nouveau_dessin(fond(), QStringLiteral("exo_eclair_attente"), 6480, 5310, 480, 480);
    Image2haut = nouveau_dessin(fond(), QStringLiteral("exo_eclair_reponse"), 6660, 5190, 480, 480);
    // At the start only the waiting picture shows; `Image2haut` appears after a flash, and
    // `Image3` or `Image4` appears after an answer.
    Image2haut->hide();
    Image3 = nouveau_dessin(fond(), QStringLiteral("exo_eclair_faux"), 1500, 300, 480, 480);
    Image3->hide();
    Image4 = nouveau_dessin(fond(), QStringLiteral("exo_eclair_juste"), 1485, 300, 480, 480);
    Image4->hide();

    flashscore = nouvelle_etiquette(fond(), QStringLiteral("0"), px_rect(9225, 315, 420, 525), allure_score());

    nommer({{flash, "flash"}, {Label1, "Label1"}, {Image1bas, "Image1bas"}, {Image2haut, "Image2haut"},
            {Image3, "Image3"}, {Image4, "Image4"}, {flashscore, "flashscore"}});
    ouvrir_exercice(QColor(173, 255, 173));
}

eclairs::~eclairs() = default;

void eclairs::preparer_partie()
{
    semer_hasard_horloge();
    for (int i = 0; i < nb_etiquettes_eclairs; ++i) {
        // `value(i)` gives an empty text to labels beyond the text's words, and any label at or
        // past `nb_mots_eclairs()` is disabled.
        Etiquette1.at(i)->setText(partie_.mots().value(i));
        Etiquette1.at(i)->setEnabled(i < partie_.nb_mots_eclairs());
    }
}

void eclairs::flasher_mot(bool par_etiquette)
{
    // Reseeded from the clock through the process's one generator.
    semer_hasard_horloge();
    // With no word returned, nothing on screen changes.
    const std::optional<QString> mot = partie_.flasher(par_etiquette);
    if (!mot)
        return;
    flash->setText(*mot);
    flash->changer_couleur(QColor(2, 0, 0));
    // `repaint` draws now instead of at the next event-loop pass, so the word is on screen before
    // `attendre` starts.
    flash->repaint();
    // Clicks made meanwhile are handled once the stars are back.
    attendre(qRound(partie_.duree_flash() * 1000));
    flash->setText(etoiles_apres);
    Image2haut->show();
    Image1bas->hide();
    Image3->hide();
    Image4->hide();
}

void eclairs::repondre(int i)
{
    // A refused answer leaves the screen and the score untouched.
    if (!partie_.repondre(i))
        return;
    // The verdict colours the word, not its frame.
    etiquette_mot *e = Etiquette1.at(i);
    appliquer_apparence(e, apparence_mot(partie_.etat(i) == PartieEclairs::Etat::Juste ? vert_eclair : rouge_faux));
    e->repaint();
    // Exactly one of the right and wrong pictures is shown, following the last verdict.
    Image4->setVisible(partie_.dernier_juste());
    Image3->setVisible(!partie_.dernier_juste());
    Image1bas->show();
    Image2haut->hide();
    flashscore->setText(QString::number(partie_.score()));
    if (partie_.finie()) {
        // The casts give the initializer list a single element type.
        for (QWidget *w : {static_cast<QWidget *>(flash), static_cast<QWidget *>(Label1), static_cast<QWidget *>(Image1bas),
                           static_cast<QWidget *>(Image2haut)})
            w->hide();
        for (etiquette_mot *e : Etiquette1)
            e->setEnabled(false);
    }
}

void eclairs::keyPressEvent(QKeyEvent *e)
{
    // Space hides `Image1` and asks for a flash with `par_etiquette` false; every other key goes
    // to the base frame.
    if (e->key() == Qt::Key_Space) {
        // Kept as it is: the results button stays hidden until the next opening.
        Image1->hide();
        flasher_mot(false);
        return;
    }
    cadre_exercice::keyPressEvent(e);
}

void ouvrir_eclairs(EtatSorbel &etat, const TexteExercice &texte, QWidget *page)
{
    // Parented to `page`, which owns it under Qt's parent rule.
    auto *ecran = new eclairs(etat, texte, page);
    montrer_exercice(ecran);
    ecran->setFocus();  // the Space bar flashes a word
}
