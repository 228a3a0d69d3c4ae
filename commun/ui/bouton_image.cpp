#include "bouton_image.h"

#include "dessins.h"
#include "mesures.h"

#include <QMouseEvent>

cadre_rouge::cadre_rouge(QWidget *parent, int largeur_twips, int hauteur_twips)
    : QWidget(parent)
{
    setFixedSize(px_taille(largeur_twips, hauteur_twips));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_vb(0x000000FF));
    setPalette(p);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void cadre_rouge::montrer_derriere(const QWidget *image, const QPoint &coin_repos)
{
    move(coin_repos - QPoint(px(55), px(55)));
    show();
    stackUnder(const_cast<QWidget *>(image));
}

bouton_image::bouton_image(QWidget *parent, const QString &dessin, const QString &infobulle, int decalage_twips)
    : QLabel(parent), m_dessin(dessin), m_decalage(decalage_twips)
{
    setScaledContents(true);
    if (!infobulle.isEmpty())
        setToolTip(infobulle);
}

void bouton_image::placer(int gauche, int haut, int largeur, int hauteur)
{
    setGeometry(QRect(px(gauche, haut), px_taille(largeur, hauteur)));
}

void bouton_image::changer_dessin(const QString &dessin)
{
    m_dessin = dessin;
    redessiner();
}

void bouton_image::regler_cadre(cadre_rouge *cadre, bool garder_apres_relache)
{
    m_cadre = cadre;
    m_garder_cadre = garder_apres_relache;
}

void bouton_image::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    redessiner();
}

void bouton_image::redessiner()
{
    if (!m_dessin.isEmpty() && !size().isEmpty())
        setPixmap(::dessin(m_dessin, size()));
}

void bouton_image::mousePressEvent(QMouseEvent *e)
{
    if (!m_enfonce) {
        m_enfonce = true;
        m_repos = pos();
        if (!m_saut.isNull())
            move(m_repos + QPoint(px(m_saut.x()), px(m_saut.y())));
        else if (m_decalage)
            move(m_repos + QPoint(px(m_decalage), px(m_decalage)));
        if (m_cadre)
            m_cadre->montrer_derriere(this, m_repos);
    }
    e->accept();
    emit appuye();
}

void bouton_image::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_enfonce)
        return;
    m_enfonce = false;
    if (m_decalage || !m_saut.isNull())
        move(m_repos);
    if (m_cadre && !m_garder_cadre)
        m_cadre->cacher();
    const bool dessus = rect().contains(e->position().toPoint());
    e->accept();
    emit relache();
    if (dessus && e->buttons() == Qt::NoButton)
        emit clique();
}
