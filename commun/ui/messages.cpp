#include "messages.h"

#include "indications_fenetre.h"
#include "sortie.h"
#include "titre_vide.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTranslator>
#include <QWindow>

namespace {

QString titre_boite(const std::optional<QString> &titre = std::nullopt)
{
    if (titre)
        return *titre;
    const QString nom = QCoreApplication::applicationName();
    return nom.isEmpty() ? QStringLiteral("Quobrel") : nom;
}

// The frame the window manager puts around a window, asked of the window
// system now (a widget's own frame geometry may still be the one before the
// manager framed it).
QMargins cadre_de(const QWidget &w)
{
    const QWindow *fenetre = w.windowHandle();
    return fenetre ? fenetre->frameMargins() : QMargins();
}

// The frame of a window already shown with its title: a box's own is only
// known once it is mapped.
QMargins cadre_des_fenetres()
{
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            if (const QMargins cadre = cadre_de(*w); !cadre.isNull())
                return cadre;
    return {};
}

// Over the middle of the window the box belongs to, frames included; while
// that window is not shown yet, over the middle of its screen, where the
// screens that warn from their constructor are then shown (maximised or centred).
void centrer(QWidget &boite, const QWidget *parent)
{
    const QWidget *fenetre = parent ? parent->window() : nullptr;
    QRect cible;
    if (fenetre && fenetre->isVisible()) {
        cible = fenetre->geometry().marginsAdded(cadre_de(*fenetre));
    } else {
        const QScreen *ecran = fenetre ? fenetre->screen() : QGuiApplication::primaryScreen();
        if (!ecran)
            return;
        cible = ecran->geometry();
    }
    const QMargins cadre = cadre_des_fenetres();
    const QSize dehors = boite.size().grownBy(cadre);
    // move() places the frame Qt knows of the box; a window manager frames it
    // only once it is mapped, around the place given to its inside.
    const QPoint a_venir = boite.frameGeometry() == boite.geometry() ? QPoint(cadre.left(), cadre.top()) : QPoint();
    boite.move(cible.x() + (cible.width() - dehors.width()) / 2 + a_venir.x(),
               cible.y() + (cible.height() - dehors.height()) / 2 + a_venir.y());
}

// A box placed once it has its size, before the display maps it.
template <class Boite>
class boite_centree : public Boite
{
public:
    template <class... Arguments>
    explicit boite_centree(QWidget *parent, Arguments &&...arguments)
        : Boite(std::forward<Arguments>(arguments)..., parent), parent_(parent)
    {
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        Boite::showEvent(e);  // sizes a message box
        // Its size fixed in what the window manager reads before the map: no
        // maximise button, no resizing.
        this->setFixedSize(this->size());
        centrer(*this, parent_);
        place_ = this->geometry().topLeft();
        garder_titre_vide(*this);
    }
    void resizeEvent(QResizeEvent *e) override
    {
        Boite::resizeEvent(e);
        // On a loaded machine the window system's answers to the sizes tried
        // before the show come after it: the layout then gives the box its own
        // size back at the place Qt last heard of, which may be from the middle
        // of the window manager's framing (0,0). Its own size back, it goes
        // back where it was shown.
        if (this->isVisible() && place_ && e->oldSize() != e->size() && this->size() == this->maximumSize())
            this->setGeometry(QRect(*place_, this->size()));
    }
    void hideEvent(QHideEvent *e) override
    {
        Boite::hideEvent(e);
        rendre_la_main_dessous(*this);
    }

private:
    QPointer<QWidget> parent_;
    std::optional<QPoint> place_;  // its inside's corner where it was shown
};

// A question the user must answer with one of its buttons.
class question_imposee : public boite_centree<QMessageBox>
{
public:
    using boite_centree<QMessageBox>::boite_centree;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        boite_centree<QMessageBox>::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent *e) override { e->ignore(); }
};

QMessageBox::Icon icone_qt(icone_message icone)
{
    switch (icone) {
    case icone_message::information: return QMessageBox::Information;
    case icone_message::avertissement: return QMessageBox::Warning;
    case icone_message::question: return QMessageBox::Question;
    case icone_message::critique: return QMessageBox::Critical;
    case icone_message::aucune: break;
    }
    return QMessageBox::NoIcon;
}

// Fixed size, above its window (transient for it) and never minimised under a
// window manager: it comes back with its window, which answers nothing while
// the box waits.
void fixer(QDialog &boite)
{
    boite.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                         | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (boite.layout())
        boite.layout()->setSizeConstraint(QLayout::SetFixedSize);
    boite_sans_reduction(boite);
}

} // namespace

void message_ok(QWidget *parent, const QString &texte, icone_message icone, const std::optional<QString> &titre)
{
    boite_centree<QMessageBox> boite(parent, icone_qt(icone), titre_boite(titre), texte, QMessageBox::Ok);
    fixer(boite);
    boite.exec();
}

bool message_oui_non(QWidget *parent, const QString &texte, icone_message icone, reponse_defaut defaut,
                     const std::optional<QString> &titre)
{
    boite_centree<QMessageBox> boite(parent, icone_qt(icone), titre_boite(titre), texte,
                                     QMessageBox::Yes | QMessageBox::No);
    boite.setDefaultButton(defaut == reponse_defaut::non ? QMessageBox::No : QMessageBox::Yes);
    boite.setEscapeButton(QMessageBox::No);
    fixer(boite);
    return boite.exec() == QMessageBox::Yes;
}

bool garder_la_saisie(QWidget *parent, const QString &situation, const QString &si_garde,
                      const QString &si_abandonne)
{
    const QString texte = situation + QStringLiteral("\n\nQue voulez-vous faire de ce que vous avez tapé ?\n\n")
        + QStringLiteral("« Garder » : ") + si_garde + QStringLiteral("\n« Abandonner » : ") + si_abandonne;
    question_imposee boite(parent, QMessageBox::Question, titre_boite(), texte, QMessageBox::Yes | QMessageBox::No);
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("Garder"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("Abandonner"));
    boite.setDefaultButton(QMessageBox::Yes);
    fixer(boite);
    return boite.exec() == QMessageBox::Yes;
}

bool garder_avant_de_sortir(QWidget *parent, const QString &situation)
{
    return garder_la_saisie(parent, situation, QStringLiteral("votre texte reste affiché, et vous pouvez encore l'enregistrer."),
                            QStringLiteral("votre texte est abandonné, et l'éditeur se ferme."));
}

QString boite_saisie(QWidget *parent, const QString &invite, const QString &defaut, bool *ok)
{
    boite_centree<QInputDialog> boite(parent);
    boite.setWindowTitle(titre_boite());
    boite.setLabelText(invite);
    boite.setTextValue(defaut);
    fixer(boite);
    const bool accepte = boite.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepte;
    return accepte ? boite.textValue() : QString();
}

bool charger_traductions_qt()
{
    static QTranslator *traducteur = nullptr;
    if (traducteur)
        return true;
    auto *t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traducteur = t;
    return true;
}
