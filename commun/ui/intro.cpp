#include "intro.h"

#include "controles_places.h"
#include "dessins.h"
#include "mesures.h"
#include "polices.h"
#include "texte/version.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

void intro::montrer()
{
    show();
    // Painting before the display has exposed the window draws nothing: the
    // picture would only reach the screen at the next turn of the event loop,
    // after the main screen is built. Wait for the exposure, then paint.
    QWindow *fenetre = windowHandle();
    if (fenetre && !fenetre->isExposed()) {
        QTimer delai;  // also wakes the wait below when it runs out
        delai.setSingleShot(true);
        delai.start(500);
        while (!fenetre->isExposed() && delai.isActive())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    repaint();
}

QString intro::credit_parole()
{
    return QStringLiteral("Utilise la technologie de synthèse vocale eSpeak NG, licencié par le projet eSpeak NG");
}

intro::intro(const QString &programme, const QString &sous_titre, const QString &icone, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("intro"));
    setWindowTitle(programme);
    resize(px_taille(5640, 4065));

    // The 3-D panel that fills the form.
    auto *fond = new QFrame(this);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fond->setLineWidth(3);
    fond->setAutoFillBackground(true);
    QPalette pf = fond->palette();
    pf.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xE6));
    fond->setPalette(pf);
    fond->setGeometry(0, 0, width(), height());

    const QFont nom = police(police_arial, 24, true);
    nouvelle_etiquette(fond, QStringLiteral("Quobrel"), px_rect(300 + 45, 360 + 45, 5040, 720),
                       {.police = nom, .couleur = QColor(160, 160, 160), .alignement = Qt::AlignCenter});
    nouvelle_etiquette(fond, QStringLiteral("Quobrel"), px_rect(300, 360, 5040, 720),
                       {.police = nom, .couleur = QColor(0, 0, 255), .alignement = Qt::AlignCenter});
    nouvelle_etiquette(fond, sous_titre, px_rect(300, 1140, 5040, 420),
                       {.police = police(police_arial, 12, false, true), .couleur = Qt::black,
                        .alignement = Qt::AlignCenter});

    if (!icone.isEmpty())
        nouveau_dessin(fond, icone, 5640 - 150 - 480, 150, 480, 480, {.nom = "icone"});

    Label4 = nouvelle_etiquette(fond, texte_version_programme(), px_rect(300, 1620, 5040, 300),
                                {.nom = "Label4", .police = police(police_comic, 9), .couleur = QColor(0, 0, 255),
                                 .alignement = Qt::AlignCenter});

    // Small panel: the synthesiser's logo and its credit.
    auto *kit = new QFrame(fond);
    kit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    kit->setGeometry(px_rect(300, 2130, 5040, 900));
    kit->setAutoFillBackground(true);
    QPalette pk = kit->palette();
    pk.setColor(QPalette::Window, Qt::white);
    kit->setPalette(pk);
    nouveau_dessin(kit, QStringLiteral("logo_parole"), 90, 90, 720, 720);
    nouvelle_etiquette(kit, credit_parole(), px_rect(900, 60, 4050, 780),
                       {.police = police(police_arial, 8), .couleur = Qt::black,
                        .alignement = Qt::AlignLeft | Qt::AlignVCenter, .retour_ligne = true});

    Command3D1 = nouveau_bouton(fond, QStringLiteral("OK"), px_rect(5640 - 300 - 1215, 3270, 1215, 495),
                                {.nom = "Command3D1", .police = police(police_arial, 10, true)});
    Command3D1->setDefault(true);
    connect(Command3D1, &QPushButton::clicked, this, [this] {
        // Gone once the main screen covers it: under a window manager, Alt+Tab
        // or a minimised window would otherwise bring the splash forward.
        QTimer::singleShot(0, this, &QWidget::hide);
        emit ok();
    });

    if (QScreen *ecran = QGuiApplication::primaryScreen()) {
        const QRect r = ecran->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}
