/*
 * Builds the teacher password dialog, turns the typed password into a number with calculer_code
 * and checks it against the code reread from the application folder. Confirming stores that number
 * as decimal text in the shared state's code_saisi; demander_mot_de_passe runs the dialog modally,
 * then reads code_saisi back and compares it with code_en_vigueur as doubles.
 */
#include "motpasse.h"

#include "appli/etat_appli.h"
#include "motdepasse/code_maitre.h"
#include "controles_places.h"
#include "dessins.h"
#include "mesures.h"
#include "messages.h"
#include "modal.h"
#include "polices.h"
#include "ordre_tabulation.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

namespace {
// Twips: 5250 × 1020 becomes 350 × 68 pixels through px.
constexpr int largeur = 5250, hauteur = 1020;
}

void preparer_dialogue_mot_de_passe(QDialog &dialogue, int largeur, int hauteur, variante_mot_de_passe variante)
{
    dialogue.setFixedSize(px_taille(largeur, hauteur));
    dialogue.setAutoFillBackground(true);
    QPalette p = dialogue.palette();
    p.setColor(QPalette::Window, variante == variante_mot_de_passe::lecture ? QColor(255, 255, 0) : QColor(255, 0, 0));
    dialogue.setPalette(p);
    dialogue.setFont(police_sans_serif(8.25, true));
}

motpasse::motpasse(EtatAppli &etat, variante_mot_de_passe variante, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , etat_(etat)
{
    // Installed before the controls exist; the order is built again when the dialog is shown.
    tabulation_en_lecture(*this);
    setWindowTitle(QStringLiteral("Mot de passe"));
    setObjectName(QStringLiteral("motpasse"));
    preparer_dialogue_mot_de_passe(*this, largeur, hauteur, variante);

    auto *mp = new QLineEdit(this);
    mp->setObjectName(QStringLiteral("mp"));
    mp_ = mp;
    mp->setGeometry(px_rect(180, 180, 2535, 510));
    mp->setEchoMode(QLineEdit::Password);
    mp->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    QLabel *aide_image = nouveau_dessin(this, QStringLiteral("aide"), 3105, 180, 480, 480,
                                        {.nom = variante == variante_mot_de_passe::lecture ? "Image1" : "Image10",
                                         .image_etiree = true});
    aide_image->setCursor(Qt::PointingHandCursor);
    // Lets eventFilter see clicks on the picture, which has no signal of its own.
    aide_image->installEventFilter(this);
    aide_ = aide_image;

    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setGeometry(px_rect(4290, 165, 645, 600));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &motpasse::confirmer);
    connect(mp, &QLineEdit::returnPressed, this, &motpasse::confirmer);
    ok->setObjectName(QStringLiteral("Command1"));

    // Cleared before the dialog runs, so a previous entry's code cannot outlive a rejection.
    etat_.code_saisi.clear();
    // For lecture, px(100, 800) moves the dialog 7 pixels right and 53 down from the centre.
    centrer_sur_ecran(*this, variante == variante_mot_de_passe::lecture ? px(100, 800) : QPoint());
    mp->setFocus();
}

void motpasse::confirmer()
{
    // Kept as decimal text; valeur_numerique turns it back into a number for the comparison.
    etat_.code_saisi = QString::number(calculer_code(mp_->text()));
    accept();
}

bool motpasse::saisie_vide() const
{
    return mp_->text().isEmpty();
}

void motpasse::aide()
{
    message_ok(this,
               QStringLiteral("Le mot de passe par défaut est donné avec l'installation du logiciel.\n"
                              "Le maître peut le changer dans la gestion des élèves, en mode enseignant."),
               icone_message::avertissement, QString());
}

bool motpasse::eventFilter(QObject *objet, QEvent *evenement)
{
    // A release on the help picture opens the help and is consumed, so the label never handles it.
    if (objet == aide_ && evenement->type() == QEvent::MouseButtonRelease) {
        aide();
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

double valeur_numerique(const QString &texte)
{
    // Optional spaces, an optional sign, then digits: "  -42abc" gives -42, and "abc" gives 0.
    static const QRegularExpression nombre(QStringLiteral("^\\s*[+-]?\\d+"));
    const QRegularExpressionMatch m = nombre.match(texte);
    return m.hasMatch() ? m.captured().trimmed().toDouble() : 0.0;
}

qint32 code_en_vigueur(EtatAppli &etat)
{
    // Reread on every call rather than taken from the state.
    etat.code_maitre = lire_code_maitre(etat.dossier_appli);
    return etat.code_maitre;
}

bool demander_mot_de_passe(EtatAppli &etat, QWidget *parent, variante_mot_de_passe variante)
{
    motpasse dialogue(etat, variante, parent);
    // Closing the dialog is a refusal, never an empty password; and the empty
    // password is never one the teacher can have chosen.
    if (dialogue.exec() != QDialog::Accepted || dialogue.saisie_vide())
        return false;
    // Both sides are compared as doubles.
    return valeur_numerique(etat.code_saisi) == double(code_en_vigueur(etat));
}

void message_mot_de_passe_incorrect(QWidget *parent)
{
    message_ok(parent, QStringLiteral("Mot de passe incorrect!"));
}
