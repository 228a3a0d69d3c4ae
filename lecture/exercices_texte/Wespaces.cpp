/*
 * Runs the sentence-without-spaces screen. The constructor places the widgets in twips and locks
 * the text box so that only Space, Backspace and left clicks change it. preparer_partie opens
 * partie_ and loads coupe_ with the spaceless sentence. Keys and clicks go through touche or
 * eventFilter to coupe_, and montrer_texte redraws the box from coupe_'s text and caret.
 * corriger_phrase has partie_ judge coupe_'s text, draws the correction over the hidden box and
 * records the mark; nouvelle_partie then moves on to the next sentence and brings the box back.
 */
#include "Wespaces.h"

#include "noyau/etat_sorbel.h"
#include "parole/parole.h"
#include "ui/noms_controles.h"
#include "ui/controles_places.h"
#include "ui/bouton_image.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/pointeur.h"
#include "ui/polices.h"
#include "ui/zone_texte.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace {

// One colour for the box background, the correction picture's fill and the screen, so the drawn
// correction looks like the box it replaces.
const QColor bleu_clair(231, 255, 255);

} // namespace

Wespaces::Wespaces(EtatSorbel &etat, const TexteExercice &texte, QWidget *parent)
    : cadre_exercice(etat, 4, QPixmap(), parent), partie_(texte.texte)
{
    nom_eleve->setGeometry(px_rect(3690, 360, 1905, 375));
    nom_eleve->setFont(police(police_comic, 8.25));
    Panel3D1->move(px(6300, 360));
    Image1->placer(5760, 360, 480, 480);
    Image6->placer(8505, 5340, 480, 480);
    de->placer(8325, 2985, 480, 480);

    // Same rectangle as Texte1, so that when the box is hidden the correction appears in exactly
    // its place.
    dessin_correction = nouvelle_image(fond(), px_rect(900, 870, 6765, 4335));
    dessin_correction->hide();

    Texte1 = new zone_texte(fond());
    Texte1->setGeometry(px_rect(900, 870, 6765, 4335));
    Texte1->setFrameStyle(QFrame::NoFrame);
    Texte1->setFont(police(police_comic, 18));
    Texte1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);  // a spaceless sentence wraps too
    Texte1->setToolTip(QStringLiteral("clic pour insérer espace"));
    QPalette p = Texte1->palette();
    p.setColor(QPalette::Base, bleu_clair);
    p.setColor(QPalette::Text, Qt::black);
    Texte1->setPalette(p);
    // Only blanks change: no typing, pasting, cutting, undoing, dropping, input
    // method or menu. The caret still shows and the arrows still move it.
    Texte1->setReadOnly(true);
    // With the box read-only, keyboard selection is the flag that keeps a visible caret the arrows
    // can move, while mouse selection stays off.
    Texte1->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    Texte1->setUndoRedoEnabled(false);
    Texte1->setAcceptDrops(false);
    Texte1->setContextMenuPolicy(Qt::NoContextMenu);
    Texte1->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Keys arrive at the box itself and mouse events at its viewport, so both need the filter.
    Texte1->installEventFilter(this);
    Texte1->viewport()->installEventFilter(this);

    correction = new bouton_image(fond(), QStringLiteral("exo_correction"), QStringLiteral("correction"), 30);
    correction->placer(8350, 2880, 450, 660);

    Allure score;
    score.police = police(police_comic, 12);
    score.couleur = QColor(0, 0, 255);
    score.alignement = Qt::AlignHCenter | Qt::AlignVCenter;
    // The four labels read "tu as trouvé F mot(s) sur M" and stay hidden until a correction fills
    // affscore and totscore.
    Etiquette2 = nouvelle_etiquette(fond(), QStringLiteral("tu as trouvé "), px_rect(2415, 5730, 1590, 420), score);
    affscore = nouvelle_etiquette(fond(), QString(), px_rect(4020, 5745, 495, 420), score);
    Etiquette3 = nouvelle_etiquette(fond(), QStringLiteral("mot(s) sur "), px_rect(4485, 5730, 1275, 435), score);
    score.alignement = Qt::AlignLeft | Qt::AlignVCenter;
    totscore = nouvelle_etiquette(fond(), QString(), px_rect(5835, 5730, 555, 450), score);
    for (QLabel *l : {Etiquette2, affscore, Etiquette3, totscore})
        l->hide();

    Minuterie1 = new QTimer(this);
    Minuterie1->setSingleShot(true);
    // Single-shot: it focuses the box once, 500 ms after preparer_partie. A FocusIn on the box
    // stops it, so a pupil who has already clicked in is not refocused.
    connect(Minuterie1, &QTimer::timeout, this, [this] { Texte1->setFocus(); });
    connect(correction, &bouton_image::clique, this, &Wespaces::corriger_phrase);

    nommer({{Texte1, "Texte1"}, {dessin_correction, "dessin_correction"}, {correction, "correction"},
            {Etiquette2, "Etiquette2"}, {affscore, "affscore"}, {Etiquette3, "Etiquette3"}, {totscore, "totscore"},
            {Minuterie1, "Minuterie1"}});
    ouvrir_exercice(bleu_clair);
}

Wespaces::~Wespaces() = default;

void Wespaces::preparer_partie()
{
    // When partie_ cannot open, coupe_ stays empty and a_une_phrase() stays false, so touche and
    // the click handler change nothing.
    if (!partie_.ouvrir()) {
        // The screen stays empty, its lights off; the pupil leaves by the arrow.
        ouverture_manquee();
        message_ok(this, QStringLiteral("Ce texte ne permet pas de faire cet execice!"));
        return;
    }
    // coupe_ keeps the pupil's cut as text plus caret; partie_ keeps the sentences and judges
    // them.
    coupe_.remplacer(partie_.texte_a_couper());
    montrer_texte();
    Minuterie1->start(500);
}

void Wespaces::montrer_texte()
{
    // The blocker mutes Texte1's signals while its whole text is replaced, so a redraw never looks
    // like the pupil's edit.
    const QSignalBlocker bloque(Texte1);
    Texte1->setPlainText(coupe_.texte());
    QTextCursor c = Texte1->textCursor();
    // Replacing the text moves the caret, so it is put back at coupe_'s position, just after the
    // blank that was added or removed.
    c.setPosition(coupe_.curseur());
    Texte1->setTextCursor(c);
}

void Wespaces::montrer_score(bool visible)
{
    for (QLabel *e : {Etiquette2, affscore, Etiquette3, totscore})
        e->setVisible(visible);
}

// Returns true when the key is used up here and false when it should go on its usual way.
bool Wespaces::touche(QKeyEvent *e)
{
    // Tab and Shift+Tab move to the next or previous control, as everywhere.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        return false;
    // The caret position is read before any change; coupe_ edits around that position.
    const int curseur = Texte1->textCursor().position();
    const bool edition = e->key() == Qt::Key_Space || e->key() == Qt::Key_Backspace;
    // While the correction shows (or with no sentence), what is judged next
    // is what the box shows: no key changes it.
    if (!partie_.a_une_phrase() || Texte1->isHidden())
        return edition || e->key() == Qt::Key_Delete || !e->text().isEmpty();
    if (e->key() == Qt::Key_Space) {
        coupe_.espace(curseur);
    } else if (e->key() == Qt::Key_Backspace) {
        coupe_.retour_arriere(curseur);
    } else if (e->text().isEmpty() || e->key() == Qt::Key_Delete) {
        // Arrows and the like move the caret as usual; Delete does nothing.
        return e->key() == Qt::Key_Delete;
    } else {
        return true;  // typed characters are discarded
    }
    // Redraws only after Space or Backspace; the other branches have already returned.
    montrer_texte();
    return true;
}

void Wespaces::keyPressEvent(QKeyEvent *e)
{
    // The screen sees the keys first, wherever the focus is.
    if (!touche(e))
        cadre_exercice::keyPressEvent(e);
}

bool Wespaces::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == Texte1) {
        // Accepting ShortcutOverride makes Qt send the key to the box as a KeyPress instead of
        // running a shortcut, and touche then discards it.
        if (evenement->type() == QEvent::KeyPress || evenement->type() == QEvent::ShortcutOverride) {
            auto *e = static_cast<QKeyEvent *>(evenement);
            if (evenement->type() == QEvent::ShortcutOverride) {
                // Keep Ctrl+V and the like away from any shortcut; Escape
                // still leaves the screen.
                if (e->key() == Qt::Key_Escape)
                    return false;
                e->accept();
                return true;
            }
            return touche(e);
        }
        if (evenement->type() == QEvent::FocusIn)
            Minuterie1->stop();
    } else if (objet == Texte1->viewport()) {
        switch (evenement->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto *e = static_cast<QMouseEvent *>(evenement);
            // The second click of a double click is the same click.
            if (evenement->type() == QEvent::MouseButtonDblClick && e->button() == Qt::LeftButton)
                double_clic_ = true;
            if (e->button() != Qt::LeftButton)
                message_ok(this, QStringLiteral("Utilisez le bouton de gauche svp!"));
            // Presses are swallowed so the box neither moves its caret nor starts a selection; the
            // cut happens on release.
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto *e = static_cast<QMouseEvent *>(evenement);
            // std::exchange reads and clears the flag in one step, so only the one release right
            // after a double click is skipped.
            if (e->button() == Qt::LeftButton && std::exchange(double_clic_, false))
                return true;
            if (e->button() == Qt::LeftButton && partie_.a_une_phrase()) {
                Texte1->setFocus();
                // cursorForPosition turns the click point into the character index before which
                // coupe_ adds or removes a blank.
                coupe_.clic(Texte1->cursorForPosition(e->position().toPoint()).position());
                montrer_texte();
            }
            return true;
        }
        case QEvent::MouseMove:
            return true;  // no selection
        default:
            break;
        }
    }
    return cadre_exercice::eventFilter(objet, evenement);
}

void Wespaces::dessiner(const Correction &c)
{
    // The same font and size as the box, so the measured widths match what the pupil saw.
    const QFont f = police(police_comic, 18);
    const QFontMetrics m(f);
    QPixmap image(dessin_correction->size());
    image.fill(bleu_clair);
    QPainter peintre(&image);
    peintre.setFont(f);
    // Widths are measured in pixels and handed over in twips, the unit the pieces' x uses. Each
    // piece is drawn at px(x), with its baseline at row × line height + ascent: with a height of
    // 30 and an ascent of 24, row 1 sits at 54.
    const auto largeur = [&m](const QString &t) { return twips(m.horizontalAdvance(t)); };
    for (const MorceauDessin &morceau : dessiner_correction(c, partie_.mots_phrase(), partie_.ponctuation(), largeur)) {
        peintre.setPen(morceau.couleur);
        peintre.drawText(QPoint(px(morceau.x), morceau.ligne * m.height() + m.ascent()), morceau.texte);
    }
    peintre.end();
    dessin_correction->setPixmap(image);
}

void Wespaces::corriger_phrase()
{
    // Judges coupe_'s text as it stands; derniere_ stays empty only when there is no sentence.
    derniere_ = partie_.corriger(coupe_.texte(), etat().eleve_courant);
    if (!derniere_)
        return;  // no sentence: nothing to correct, nothing recorded
    montrer_score(true);
    sound->show();
    montrer_sablier();
    dessiner(*derniere_);
    dessin_correction->show();
    dessin_correction->raise();
    // Once the box is hidden, touche lets no key change the cut until nouvelle_partie shows it
    // again.
    Texte1->hide();
    pointeur_normal();
    totscore->setText(QString::number(derniere_->M));
    affscore->setText(QString::number(derniere_->F));
    // The dice, which leads to the next sentence, appears only when the text has more than one
    // sentence.
    if (partie_.nb_phrases() > 1)
        de->show();
    correction->hide();
    // Every correction records a mark, so asking twice on one sentence records twice.
    enregistrer_note(derniere_->note);
    afficher_voyants();
    message_fin(derniere_->message, vitesse_normale);
}

void Wespaces::nouvelle_partie()
{
    dessin_correction->hide();
    Texte1->show();
    montrer_score(false);
    correction->show();
    // The box, score and button are restored before the check, so on failure the pupil is back on
    // the old cut with the correction button showing.
    if (!partie_.phrase_suivante()) {
        // The pupil's cut of the same sentence stays.
        message_ok(this, QStringLiteral("Ce texte ne permet pas de faire cet exercice!"));
        return;
    }
    coupe_.remplacer(partie_.texte_a_couper());
    // A new sentence starts with the caret before its first letter.
    coupe_.placer_curseur(0);
    montrer_texte();
    Texte1->setFocus();
}

// The screen is created and shown, and the function returns at once.
void ouvrir_Wespaces(EtatSorbel &etat, const TexteExercice &texte, QWidget *page)
{
    montrer_exercice(new Wespaces(etat, texte, page));
}
