/*
 * Builds a frameless modal end-of-game dialog from the table entry for its outcome. Every place in
 * that entry is in twips, converted by `px_rect` and `px_taille`. `montrer_fin_memoire` draws the
 * second line, sets the speaking rate and starts the speech. It then blocks in `exec()` until "Ok"
 * accepts, so the voice is already speaking when the dialog appears.
 */
#include "dialogue_fin_memoire.h"

#include "appli/hasard.h"
#include "parole/parole.h"
#include "ui/controles_places.h"
#include "ui/mesures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

dialogue_fin_memoire::dialogue_fin_memoire(FinMemoire fin, int n, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    const TexteFinMemoire &t = texte_fin_memoire(fin);
    setObjectName(t.nom);
    setModal(true);
    // The dialog lives on the stack of `montrer_fin_memoire`, so it must not delete itself when it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_vb(0x00C0FFC0));
    setPalette(p);
    setFixedSize(px_taille(t.fenetre.width(), t.fenetre.height()));
    // The fixed single border.
    setStyleSheet(QStringLiteral("dialogue_fin_memoire { border: 1px solid black; }"));

    Allure cadre;
    cadre.nom = "Label1";
    Label1 = nouvelle_etiquette(this, QString(), px_rect(t.cadre.x(), t.cadre.y(), t.cadre.width(), t.cadre.height()),
                                cadre);
    Label1->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));

    Allure gras;
    gras.police = QFont(QStringLiteral("Arial"));
    gras.police->setPointSize(12);
    gras.police->setBold(true);
    gras.alignement = Qt::AlignLeft | Qt::AlignTop;
    gras.retour_ligne = true;
    // The lambda reuses `gras` and changes only the name, so all three lines share the same font,
    // alignment and wrapping.
    const auto ligne = [this, &gras](const char *nom, const QString &texte, const QRect &place) {
        gras.nom = nom;
        return nouvelle_etiquette(this, texte, px_rect(place.x(), place.y(), place.width(), place.height()), gras);
    };
    Etiquette1 = ligne("Etiquette1", t.premiere, t.ligne1);
    // `n` counts from 1, hence the index `n - 1`.
    Etiquette2 = ligne("Etiquette2", t.secondes.at(n - 1), t.ligne2);
    Etiquette3 = ligne(fin == FinMemoire::ordi_gagne ? "Etiquette3" : "etiquette3", t.troisieme, t.ligne3);

    Commande1 = new QPushButton(QStringLiteral("Ok"), this);
    Commande1->setObjectName(QStringLiteral("Commande1"));
    Commande1->setGeometry(px_rect(t.ok.x(), t.ok.y(), t.ok.width(), t.ok.height()));
    // As the default button, "Ok" is pressed by Enter.
    Commande1->setDefault(true);
    connect(Commande1, &QPushButton::clicked, this, &QDialog::accept);

    texte_parle_ = texte_parle_fin(fin, n);
}

void dialogue_fin_memoire::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The dialog is centred again on each show, on its own screen or else on the primary one.
    if (QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = ecran->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
    // Any cursor set on the dialog is dropped, so it shows its parent's cursor.
    unsetCursor();
}

void montrer_fin_memoire(FinMemoire fin, QWidget *parent)
{
    const int n = tirer_seconde_ligne(tirage());
    dialogue_fin_memoire d(fin, n, parent);
    // The rate stays at 100 for the whole program; nothing waits for the end.
    regler_vitesse(vitesse_fin_partie);
    // The speech starts before `exec()`, which blocks until the dialog is accepted.
    dire(d.texte_parle());
    d.exec();
}
