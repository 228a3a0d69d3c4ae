/*
 * Implements a QLabel that shows a scaled picture and behaves as a button, and the red frame that
 * can stand behind it while pressed. A press moves the picture by its jump or offset and shows the
 * frame; the release puts it back and emits clique only when the release is over the picture. Keys
 * reach the same handlers through cliquer's synthetic press and release, and the focus handlers
 * track whether the keys came by Tab (clavier_) and whether they return with the window
 * (clavier_au_retour_).
 */
#include "bouton_image.h"

#include "dessins.h"
#include "mesures.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

cadre_rouge::cadre_rouge(QWidget *parent, int largeur_twips, int hauteur_twips)
    : QWidget(parent)
{
    setFixedSize(px_taille(largeur_twips, hauteur_twips));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_vb(0x000000FF));
    setPalette(p);
    // Clicks pass through the frame to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void cadre_rouge::montrer_derriere(const QWidget *image, const QPoint &coin_repos)
{
    // coin_repos is the picture's rest position, so the frame keeps its place whatever jump the
    // picture makes.
    move(coin_repos - QPoint(px(55), px(55)));
    show();
    // Stacked under the picture, the frame shows only where it extends past it.
    stackUnder(const_cast<QWidget *>(image));
}

bouton_image::bouton_image(QWidget *parent, const QString &dessin, const QString &infobulle, int decalage_twips)
    : QLabel(parent), dessin_(dessin), decalage_(decalage_twips)
{
    setScaledContents(true);
    setFocusPolicy(Qt::TabFocus);
    if (!infobulle.isEmpty())
        setToolTip(infobulle);
}

void bouton_image::placer(int gauche, int haut, int largeur, int hauteur)
{
    setGeometry(QRect(px(gauche, haut), px_taille(largeur, hauteur)));
}

void bouton_image::changer_dessin(const QString &dessin)
{
    dessin_ = dessin;
    redessiner();
}

void bouton_image::regler_cadre(cadre_rouge *cadre, bool garder_apres_relache)
{
    cadre_ = cadre;
    garder_cadre_ = garder_apres_relache;
}

void bouton_image::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    redessiner();
}

void bouton_image::redessiner()
{
    // Nothing is drawn before the widget has a size; resizeEvent calls this again once it gets
    // one.
    if (!dessin_.isEmpty() && !size().isEmpty())
        setPixmap(::dessin(dessin_, size()));
}

void bouton_image::mousePressEvent(QMouseEvent *e)
{
    // A second press while already down neither moves the picture again nor overwrites the rest
    // position.
    if (!enfonce_) {
        enfonce_ = true;
        repos_ = pos();
        // The jump takes precedence over the offset; both are twips converted to pixels.
        if (!saut_.isNull())
            move(repos_ + QPoint(px(saut_.x()), px(saut_.y())));
        else if (decalage_)
            move(repos_ + QPoint(px(decalage_), px(decalage_)));
        if (cadre_)
            cadre_->montrer_derriere(this, repos_);
    }
    e->accept();
    emit appuye();
}

void bouton_image::keyPressEvent(QKeyEvent *e)
{
    const int touche = e->key();
    // Without focus taken by Tab, Space and Enter go to the base class like any other key.
    if (!pris_au_clavier() || (touche != Qt::Key_Space && touche != Qt::Key_Return && touche != Qt::Key_Enter)) {
        QLabel::keyPressEvent(e);
        return;
    }
    e->accept();
    if (!e->isAutoRepeat())
        cliquer();
}

void bouton_image::cliquer()
{
    // Both synthetic events land at the centre, so the release passes the over-the-picture test
    // and clique is emitted.
    const QPointF centre = QRectF(rect()).center();
    QMouseEvent appui(QEvent::MouseButtonPress, centre, mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    mousePressEvent(&appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    mouseReleaseEvent(&relache);
}

void bouton_image::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (!pris_au_clavier())
        return;
    // Where the keys are: a dotted frame, as on the suite's other buttons.
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void bouton_image::prendre_clavier()
{
    // Set even when the focus is elsewhere, so focusInEvent treats the coming focus as keyboard
    // focus.
    clavier_au_retour_ = true;
    if (hasFocus()) {
        clavier_ = true;
        update();
    } else {
        setFocus(Qt::TabFocusReason);
    }
}

QString bouton_image::nom_accessible() const
{
    if (!accessibleName().isEmpty())
        return accessibleName();
    if (!toolTip().isEmpty())
        return toolTip();
    // The pictures shown without a tooltip, by what they do.
    static const QHash<QString, QString> noms = {
        {QStringLiteral("fleche_retour"), QStringLiteral("retour")},
        {QStringLiteral("aide"), QStringLiteral("aide")},
        {QStringLiteral("enregistrer"), QStringLiteral("enregistrer")},
        {QStringLiteral("livre_vide"), QStringLiteral("fermer")},
        {QStringLiteral("mots_fermer"), QStringLiteral("fermer")},
        {QStringLiteral("haut_parleur"), QStringLiteral("ajuster le volume du son")},
        {QStringLiteral("exo_sans_son"), QStringLiteral("arrêter la voix")},
        {QStringLiteral("images_depart"), QStringLiteral("commencer")},
        {QStringLiteral("images_depart_enfonce"), QStringLiteral("commencer")},
        {QStringLiteral("classe/groupe"), QStringLiteral("groupe")},
        {QStringLiteral("classe/eleve"), QStringLiteral("élève")},
    };
    // An unlisted picture falls back to its last path segment with underscores as spaces:
    // "classe/eleve_absent" gives "eleve absent".
    const QString nom = noms.value(dessin_);
    return nom.isEmpty() ? dessin_.section(u'/', -1).replace(u'_', u' ') : nom;
}

void bouton_image::focusInEvent(QFocusEvent *e)
{
    // On window activation without keys held before, the focus moves to the next Tab-reachable,
    // visible, enabled control of the same window that is not a picture button; with none, the
    // focus is dropped.
    if (e->reason() == Qt::ActiveWindowFocusReason && !clavier_au_retour_) {
        // A window coming up gives the keys to its first control that is not
        // a picture, or to the screen itself: Tab alone brings them here.
        for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if (w->window() == window() && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                && !qobject_cast<bouton_image *>(w)) {
                w->setFocus(Qt::ActiveWindowFocusReason);
                return;
            }
        clearFocus();
        return;
    }
    QLabel::focusInEvent(e);
    // The keys count as taken only through Tab, Backtab, or the window's return after the button
    // held them.
    clavier_ = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason
               || (e->reason() == Qt::ActiveWindowFocusReason && clavier_au_retour_);
    clavier_au_retour_ = clavier_;
    update();
}

void bouton_image::focusOutEvent(QFocusEvent *e)
{
    QLabel::focusOutEvent(e);
    // The window going (a screen opened over it, a box) keeps the keys here
    // for its return; a move inside the window gives them away.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        clavier_au_retour_ = false;
    clavier_ = false;
    update();
}

void bouton_image::mouseReleaseEvent(QMouseEvent *e)
{
    // A release with no matching press, such as the second of two held buttons, is ignored.
    if (!enfonce_)
        return;
    enfonce_ = false;
    if (decalage_ || !saut_.isNull())
        move(repos_);
    if (cadre_ && !garder_cadre_)
        cadre_->cacher();
    const bool dessus = rect().contains(e->position().toPoint());
    e->accept();
    emit relache();
    // Only when no button is still down does the release count as a click.
    if (dessus && e->buttons() == Qt::NoButton)
        emit clique();
}
