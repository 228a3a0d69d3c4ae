#include "etiquettes_mots.h"

#include "mesures.h"
#include "polices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

etiquette_mot::etiquette_mot(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hide();
}

void etiquette_mot::changer_couleur(const QColor &couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, couleur);
    setPalette(p);
    repaint();  // shown at once, before the word is handed to speech
}

void etiquette_mot::changer_ombre(const QColor &couleur)
{
    ombre_ = couleur;
}

void etiquette_mot::paintEvent(QPaintEvent *e)
{
    // One widget a word rather than a second label for its shadow: a page turn
    // places, shows and paints half as many widgets. A marked label's back colour
    // hides its shadow, as an opaque label over a shadow label did.
    if (ombre_.isValid() && !autoFillBackground() && !text().isEmpty()) {
        QPainter p(this);
        p.setFont(font());
        p.setPen(ombre_);
        p.drawText(contentsRect().translated(1, 1), int(alignment()), text());  // 15 twips
    }
    QLabel::paintEvent(e);
}

void etiquette_mot::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    appui_gauche_ = true;
    emit appuyee();
}

void etiquette_mot::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() != Qt::LeftButton || !appui_gauche_)
        return;
    appui_gauche_ = false;
    const bool dessus = rect().contains(e->position().toPoint());
    emit relachee();
    if (dessus)
        emit cliquee();
}

etiquettes_mots::etiquettes_mots(QWidget *aire, const apparence &a)
    : QObject(aire), aire_(aire), apparence_(a)
{
    if (apparence_.famille.isEmpty())
        apparence_.famille = police_comic;
}

QFont etiquettes_mots::police_taille(int taille_points) const
{
    auto it = polices_.find(taille_points);
    if (it == polices_.end())
        it = polices_.insert(taille_points, police(apparence_.famille, taille_points));
    return *it;
}

mesure_legende etiquettes_mots::mesure() const
{
    return [this](const QString &legende, int taille, int) {
        return twips(QFontMetrics(police_taille(taille)).horizontalAdvance(legende));
    };
}

const disposition &etiquettes_mots::disposer(const QStringList &jetons, int longueur_texte, const variante_disposition &v)
{
    // One metrics object per layout: measuring is most of its cost.
    const QFontMetrics metriques(police_taille(tailles_variante(v, int(jetons.size()), longueur_texte).taille_police));
    // A label below the area would be cut away: none is made there.
    variante_disposition dans_l_aire = v;
    if (aire_->height() > 0)
        dans_l_aire.limite_bas = std::min(v.limite_bas, twips(aire_->height()));
    const disposition d = disposer_mots(jetons, longueur_texte, dans_l_aire, [&](const QString &legende, int, int) {
        return twips(metriques.horizontalAdvance(legende));
    });
    montrer(d);
    jetons_ = jetons;
    variante_ = v;
    return disposition_;
}

const disposition &etiquettes_mots::disposer_au_dessus(const QStringList &jetons, int longueur_texte,
                                                      variante_disposition v, int bas)
{
    // A label stands from its top down one line of its font.
    const int taille = tailles_variante(v, int(jetons.size()), longueur_texte).taille_police;
    v.limite_bas = std::min(v.limite_bas, bas - twips(QFontMetrics(police_taille(taille)).height()));
    return disposer(jetons, longueur_texte, v);
}

void etiquettes_mots::preparer(int nombre)
{
    while (etiquettes_.size() < nombre) {
        auto *e = new etiquette_mot(aire_);
        QPalette pe = e->palette();
        pe.setColor(QPalette::WindowText, apparence_.couleur_texte);
        e->setPalette(pe);
        if (!apparence_.infobulle.isEmpty())
            e->setToolTip(apparence_.infobulle);
        if (apparence_.ombres)
            e->changer_ombre(QColor(192, 192, 192));
        const int indice = int(etiquettes_.size());
        connect(e, &etiquette_mot::appuyee, this, [this, indice] { emit appuyee(indice); });
        connect(e, &etiquette_mot::relachee, this, [this, indice] { emit relachee(indice); });
        connect(e, &etiquette_mot::cliquee, this, [this, indice] { emit cliquee(indice); });

        etiquettes_.append(e);
    }
}

void etiquettes_mots::montrer(const disposition &d)
{
    disposition_ = d;
    jetons_.clear();
    const int n = int(d.etiquettes.size());
    preparer(n);

    // Showing a label on a visible screen asks the window system where the pointer
    // is, a round trip per label: the area is hidden while its labels are placed,
    // then shown once. Nothing is painted in between.
    const bool aire_visible = aire_->isVisible();
    QWidget *focus = QApplication::focusWidget();
    if (aire_visible)
        aire_->hide();

    const QFont f = police_taille(d.taille_police);
    const int hauteur = QFontMetrics(f).height();
    for (int i = 0; i < n; ++i) {
        const etiquette_disposee &ed = d.etiquettes.at(i);
        etiquette_mot *e = etiquettes_.at(i);
        if (e->font() != f)
            e->setFont(f);
        e->setText(ed.legende);
        e->setGeometry(px(ed.gauche), px(ed.haut), px(ed.largeur), hauteur);
        // A marked label is opaque, its back colour showing; the others are transparent.
        if (ed.surlignee) {
            QPalette p = e->palette();
            p.setColor(QPalette::Window, apparence_.couleur_surlignage);
            e->setPalette(p);
        }
        e->setAutoFillBackground(ed.surlignee);
        e->show();
        e->raise();
    }
    for (int i = n; i < nombre_; ++i) {
        etiquettes_.at(i)->hide();
    }
    nombre_ = n;

    if (aire_visible) {
        aire_->show();
        if (focus && aire_->isAncestorOf(focus) && focus->isVisible())
            focus->setFocus();
    }
}

void etiquettes_mots::effacer()
{
    for (int i = 0; i < nombre_; ++i) {
        etiquettes_.at(i)->hide();
    }
    nombre_ = 0;
    disposition_ = disposition{};
    jetons_.clear();
}

QString etiquettes_mots::legende(int i) const
{
    return i >= 0 && i < nombre_ ? disposition_.etiquettes.at(i).legende : QString();
}

QStringList etiquettes_mots::legendes_texte() const
{
    return jetons_.isEmpty() ? legendes() : legendes_des_jetons(jetons_, variante_);
}

QStringList etiquettes_mots::legendes() const
{
    QStringList l;
    for (int i = 0; i < nombre_; ++i)
        l.append(disposition_.etiquettes.at(i).legende);
    return l;
}
