/*
 * Changes the teacher password in three steps, where each step's caption, box and OK button appear
 * only once the step before it passes. The first step checks the typed password's code against the
 * code reread from the folder. The second requires at least four characters, and the third
 * requires the same text typed again. Only then is the code written to the folder, and the shared
 * state is updated after that. A failed step shows a message and leaves the dialog open; Annuler
 * rejects it at any step.
 */
#include "mp.h"

#include "modal.h"

#include "motpasse.h"
#include "appli/etat_appli.h"
#include "motdepasse/code_maitre.h"
#include "controles_places.h"
#include "mesures.h"
#include "messages.h"
#include "noms_controles.h"
#include "ordre_tabulation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {
// Twips: 3810 × 4275 becomes 254 × 285 pixels.
constexpr int largeur = 3810, hauteur = 4275;
constexpr int longueur_min = 4;

// A password box placed in twips that shows "*" for each character.
QLineEdit *boite_secrete(QWidget *parent, int g, int h, int l, int ht)
{
    auto *boite = new QLineEdit(parent);
    boite->setGeometry(px_rect(g, h, l, ht));
    boite->setEchoMode(QLineEdit::Password);
    boite->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    return boite;
}

// The steps' captions are blue, placed by their corner and as large as their text.
const Allure legende_mp{.couleur = QColor(0, 0, 255)};
// Enter belongs to the box that has the focus, not to a default button.
const Allure bouton_mp{.bouton_par_defaut = false};
} // namespace

mp::mp(EtatAppli &etat, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , etat_(etat)
{
    // Set up before the controls are built; the order is rebuilt from their places once the dialog
    // is shown.
    tabulation_en_lecture(*this);
    preparer_dialogue_mot_de_passe(*this, largeur, hauteur);
    centrer_sur_ecran(*this);  // now that it has its final size

    // Created with an empty size, so that adjustSize then fits the caption to its text.
    Label1 = nouvelle_etiquette(this, QStringLiteral("mot de passe actuel"), QRect(px(105, 90), QSize()), legende_mp);
    Label1->adjustSize();
    Text1 = boite_secrete(this, 315, 495, 2340, 435);
    Command2 = nouveau_bouton(this, QStringLiteral("OK"), px_rect(2835, 480, 855, 435), bouton_mp);
    Command4 = nouveau_bouton(this, QStringLiteral("Annuler"), px_rect(2835, 1065, 855, 435), bouton_mp);

    Label2 = nouvelle_etiquette(this, QStringLiteral("nouveau mot de passe"), QRect(px(105, 1725), QSize()),
                                legende_mp);
    Label2->adjustSize();
    Text2 = boite_secrete(this, 315, 2235, 2325, 450);
    Command3 = nouveau_bouton(this, QStringLiteral("OK"), px_rect(2835, 2220, 855, 435), bouton_mp);

    Label3 = nouvelle_etiquette(this, QStringLiteral("2 ème saisie"), QRect(px(105, 2925), QSize()), legende_mp);
    Label3->adjustSize();
    Text3 = boite_secrete(this, 300, 3375, 2340, 435);
    Command1 = nouveau_bouton(this, QStringLiteral("OK"), px_rect(2835, 3345, 855, 435), bouton_mp);

    // The second and third steps stay hidden until the step before them passes.
    for (QWidget *w : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(Text2), static_cast<QWidget *>(Command3),
                       static_cast<QWidget *>(Label3), static_cast<QWidget *>(Text3), static_cast<QWidget *>(Command1)})
        w->hide();

    connect(Command2, &QPushButton::clicked, this, &mp::etape_actuel);
    connect(Text1, &QLineEdit::returnPressed, this, &mp::etape_actuel);
    connect(Command3, &QPushButton::clicked, this, &mp::etape_nouveau);
    connect(Text2, &QLineEdit::returnPressed, this, &mp::etape_nouveau);
    connect(Command1, &QPushButton::clicked, this, &mp::etape_confirmation);
    connect(Text3, &QLineEdit::returnPressed, this, &mp::etape_confirmation);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    // Object names let findChild reach the private members.
    nommer({{Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Text1, "Text1"}, {Text2, "Text2"},
            {Text3, "Text3"}, {Command1, "Command1"}, {Command2, "Command2"}, {Command3, "Command3"},
            {Command4, "Command4"}});
    Text1->setFocus();
}

void mp::avertir(const QString &message)
{
    message_ok(this, message);
}

void mp::etape_actuel()
{
    // Compared with the code reread from the file, not with the one held in memory.
    if (calculer_code(Text1->text()) != code_en_vigueur(etat_)) {
        avertir(QStringLiteral("Incorrect!"));
        return;
    }
    Label2->show();
    Text2->show();
    Command3->show();
    Text2->setFocus();
}

void mp::etape_nouveau()
{
    // Counts the characters of the text: "abc" is refused and "abcd" passes.
    if (Text2->text().size() < longueur_min) {
        avertir(QStringLiteral("mot trop court!"));
        return;
    }
    Label3->show();
    Text3->show();
    Command1->show();
    Text3->setFocus();
}

void mp::etape_confirmation()
{
    // Compares the two texts themselves, before either is turned into a code.
    if (Text3->text() != Text2->text()) {
        avertir(QStringLiteral("erreur de saisie"));
        return;
    }
    const qint64 code = calculer_code(Text3->text());
    // The file and code_maitre take a qint32, so a code larger than that cannot be stored.
    if (code > std::numeric_limits<qint32>::max()) {
        avertir(QStringLiteral("mot trop long!"));
        return;
    }
    // The old password stays in force until the file holds the new one.
    QString erreur;
    if (!ecrire_code_maitre(etat_.dossier_appli, qint32(code), &erreur)) {
        avertir(QStringLiteral("Le nouveau mot de passe n'a pas pu être enregistré (fichier pw.dat) : "
                               "l'ancien mot de passe reste valable.\n")
                + erreur);
        return;
    }
    etat_.code_maitre = qint32(code);
    // Reached only after every check and the write have passed; each earlier failure returns and
    // leaves the dialog open.
    accept();
}
