/*
 * Asks for the teacher password in a small dialog and checks it. confirmer stores calculer_code of
 * the typed text as decimal text in Module1::code_saisi, and demander_mot_de_passe compares its
 * numeric value with Module1::code_maitre once the dialog closes. Releasing the mouse over the
 * help picture explains where the password comes from. Sizes are in twips, converted by px_rect
 * and px.
 */
#include "motpasse.h"

#include "module1.h"
#include "outils_classe.h"
#include "motdepasse/code_maitre.h"
#include "ui/dessins.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/polices.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

namespace {
// Dialog size in twips, given to preparer_dialogue_mot_de_passe.
constexpr int largeur = 5250, hauteur = 1020;
}

motpasse::motpasse(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Mot de passe"));
    preparer_dialogue_mot_de_passe(*this, largeur, hauteur);

    mp = new QLineEdit(this);
    mp->setGeometry(px_rect(180, 180, 2535, 510));
    mp->setEchoMode(QLineEdit::Password);
    // Character 42 is '*', so typed characters show as asterisks.
    mp->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    auto *aide_image = new QLabel(this);
    aide_image->setGeometry(px_rect(3105, 180, 480, 480));
    // The class drawings are loaded before dessin looks up "classe/aide".
    charger_dessins_classe();
    aide_image->setPixmap(dessin(QStringLiteral("classe/aide"), aide_image->size()));
    aide_image->setScaledContents(true);
    aide_image->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal; its releases reach eventFilter instead.
    aide_image->installEventFilter(this);
    Image1 = aide_image;

    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setGeometry(px_rect(4290, 165, 645, 600));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &motpasse::confirmer);
    connect(mp, &QLineEdit::returnPressed, this, &motpasse::confirmer);
    Command1 = ok;

    // Cleared so closing without Ok leaves an empty code, which valeur_numerique reads as 0.
    Module1::code_saisi.clear();
    // Centred on the parent's screen, or on the primary screen without a parent, then moved 100
    // twips right and 800 down.
    const QRect ecran = (parent ? parent->screen() : QGuiApplication::primaryScreen())->geometry();
    move(ecran.x() + (ecran.width() - width()) / 2 + px(100),
         ecran.y() + (ecran.height() - height()) / 2 + px(800));
    mp->setFocus();
}

void motpasse::confirmer()
{
    // The typed text becomes a number, then decimal text; demander_mot_de_passe parses it back.
    Module1::code_saisi = QString::number(calculer_code(mp->text()));
    accept();
}

void motpasse::aide()
{
    message_ok(this,
               QStringLiteral("Le mot de passe par défaut est donné avec l'installation du logiciel.\n"
                              "Le maître peut le changer dans la gestion des élèves, en mode enseignant."),
               icone_message::avertissement);
}

bool motpasse::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == Image1 && evenement->type() == QEvent::MouseButtonRelease) {
        aide();
        // True stops the release from going any further.
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

double valeur_numerique(const QString &texte)
{
    // Only a leading integer counts: "  -12abc" gives -12, and text without leading digits gives
    // 0.
    static const QRegularExpression nombre(QStringLiteral("^\\s*[+-]?\\d+"));
    const QRegularExpressionMatch m = nombre.match(texte);
    return m.hasMatch() ? m.captured().trimmed().toDouble() : 0.0;
}

bool demander_mot_de_passe(QWidget *parent)
{
    motpasse dialogue(parent);
    // exec's result is ignored; a dialog closed without Ok leaves code_saisi empty.
    dialogue.exec();
    return valeur_numerique(Module1::code_saisi) == double(Module1::code_maitre);
}

void message_mot_de_passe_incorrect(QWidget *parent)
{
    message_ok(parent, QStringLiteral("Mot de passe incorrect!"));
}
