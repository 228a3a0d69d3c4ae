/*
 * Builds and runs the word-extraction dialog. The constructor lays out the controls at twip
 * positions on a fixed drawn size and wires the buttons. Each search hands its letters, length,
 * list option or theme to the ExtractionMots member, then refills the result list and count, or
 * shows the extraction's error. The dialog is frameless and ignores Escape, so it is left only by
 * "Ok", which hides it and keeps its state. The first time it is shown over a visible editor, it
 * takes the editor's place. An event filter turns a press on the theme box into the theme list and
 * keeps the length box to digits.
 */
#include "resul_ch.h"

#include "base/themes.h"
#include "ui/controles_places.h"
#include "ui/mesures.h"
#include "ui/enregistrer_liste.h"
#include "ui/messages.h"
#include "ui/noms_controles.h"
#include "ui/pointeur.h"
#include "ui/polices.h"
#include "ui/ordre_tabulation.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace dico {

namespace {

// The window's client area as it was drawn.
const QSize taille_dessinee = px_taille(7695, 6315);

} // namespace

// editeur is both the dialog's parent and the window it is placed over when first shown.
resul_ch::resul_ch(const QString &dossier_appli, QWidget *editeur)
    : QDialog(editeur, Qt::Dialog | Qt::FramelessWindowHint), dossier_appli_(dossier_appli),
      extraction_(dossier_appli), editeur_(editeur)
{
    tabulation_en_lecture(*this);
    setFont(police_sans_serif(8.25, true));
    setFixedSize(taille_dessinee);
    const Allure bleu{.couleur = QColor(0, 0, 255)};
    const Allure sans_defaut{.bouton_par_defaut = false};  // Enter never presses them

    resul_cherch = placer(new QListWidget(this), 255, 345, 2565, 4860);
    resul_cherch->setFont(police(police_comic, 11.25));
    resul_cherch->setUniformItemSizes(true);

    auto *panneau = placer(new QFrame(this), 2910, 345, 4695, 4875);
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    nouvelle_etiquette(panneau, QStringLiteral("extraire les mots "), px_rect(165, 135, 1875, 270), bleu);
    // Neither radio button is checked here, so a search passes false for the list option until the
    // first one is chosen.
    extrac_liste = placer(new QRadioButton(QStringLiteral("de la liste ci-contre"), panneau), 150, 435, 1815, 270);
    Option2 = placer(new QRadioButton(QStringLiteral("du dictionnaire"), panneau), 2085, 420, 1530, 300);
    nouvelle_etiquette(panneau, QStringLiteral("extraire les mots *"), px_rect(165, 2655, 1800, 330), bleu);
    // A white box: a click opens the themes.
    theme = nouvelle_etiquette(panneau, {}, px_rect(2430, 2985, 2040, 390),
                               {.police = police(police_comic, 12), .fond = Qt::white, .alignement = Qt::AlignCenter,
                                .cadre = true});
    theme->setCursor(Qt::PointingHandCursor);
    nouvelle_etiquette(panneau, QStringLiteral("* uniquement à partir du dictionnaire"), px_rect(180, 3435, 1875, 390),
                       {.couleur = QColor(0, 0, 255), .retour_ligne = true});
    // Only a caption: it takes no click.
    Label6 = nouvelle_etiquette(panneau, QStringLiteral("au format TXT pour mise"), px_rect(2250, 4035, 2205, 210));
    // Wider than drawn, as far as the panel: the free font is wider than the
    // one the layout was drawn for.
    nouvelle_etiquette(panneau, QStringLiteral(" en forme et impression avec un traitement de texte"),
                       px_rect(150, 4425, 4455, 240));

    commence = nouveau_bouton(this, QStringLiteral("qui commencent par..."),
                              px_rect(3045, 1125, 2000, 360), sans_defaut);
    contient = nouveau_bouton(this, QStringLiteral("qui contiennent..."), px_rect(3045, 1485, 2000, 360), sans_defaut);
    termine = nouveau_bouton(this, QStringLiteral("qui se terminent par..."),
                             px_rect(3045, 1845, 2000, 360), sans_defaut);
    ecrire = placer(new QLineEdit(this), 5340, 1440, 1485, 510);
    ecrire->setAlignment(Qt::AlignCenter);
    ecrire->setFont(police(police_comic, 14.25));
    longueur = nouveau_bouton(this, QStringLiteral("dont la longueur est..."),
                              px_rect(3045, 2325, 2000, 360), sans_defaut);
    lg = placer(new QLineEdit(this), 5355, 2310, 975, 465);
    lg->setAlignment(Qt::AlignCenter);
    lg->setFont(police(police_comic, 12));
    // Only digits, or nothing, can stand in the box. The event filter also drops printable
    // non-digit keys before they reach it.
    lg->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), lg));
    lg->installEventFilter(this);
    theme_cherch = nouveau_bouton(this, QStringLiteral("dont le thème est..."),
                                  px_rect(3045, 3360, 2000, 360), sans_defaut);
    List2 = placer(new QListWidget(this), 5340, 3780, 2190, 1230);
    List2->hide();
    Command2 = nouveau_bouton(this, QStringLiteral("enregistrer la liste..."),
                              px_rect(3045, 4305, 2000, 360), sans_defaut);

    // Grown to the left for the same reason, against the count it names.
    nouvelle_etiquette(this, QStringLiteral("nombre de mots trouvés"), px_rect(135, 5475, 2040, 360),
                       {.alignement = Qt::AlignRight | Qt::AlignVCenter});
    nb_tr = nouvelle_etiquette(this, QStringLiteral("0"), px_rect(2235, 5460, 600, 285),
                               {.fond = Qt::white, .alignement = Qt::AlignRight | Qt::AlignVCenter, .cadre = true});
    Command1 = nouveau_bouton(this, QStringLiteral("Ok"), px_rect(6855, 5745, 645, 420), sans_defaut);

    nommer({{resul_cherch, "resul_cherch"}, {List2, "List2"}, {extrac_liste, "extrac_liste"}, {Option2, "Option2"},
            {commence, "commence"}, {contient, "contient"}, {termine, "termine"}, {longueur, "longueur"},
            {theme_cherch, "theme_cherch"}, {Command1, "Command1"}, {Command2, "Command2"}, {ecrire, "ecrire"},
            {lg, "lg"}, {theme, "theme"}, {nb_tr, "nb_tr"}, {Label6, "Label6"}});
    theme->installEventFilter(this);
    connect(commence, &QPushButton::clicked, this, [this] { chercher(SorteRecherche::commence); });
    connect(contient, &QPushButton::clicked, this, [this] { chercher(SorteRecherche::contient); });
    connect(termine, &QPushButton::clicked, this, [this] { chercher(SorteRecherche::termine); });
    connect(longueur, &QPushButton::clicked, this, [this] { chercher(SorteRecherche::longueur); });
    connect(theme_cherch, &QPushButton::clicked, this, &resul_ch::chercher_theme);
    // Picking a theme puts it in the box, hides the list and searches at once, as the theme button
    // would.
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        theme->setText(item->text());
        List2->hide();
        chercher_theme();
    });
    connect(Command2, &QPushButton::clicked, this, &resul_ch::enregistrer);
    // Hiding rather than closing keeps the results and fields for the next showing.
    connect(Command1, &QPushButton::clicked, this, &QDialog::hide);
}

void resul_ch::showEvent(QShowEvent *evenement)
{
    // place_ makes the placing happen once. While the editor is not visible, nothing is placed and
    // a later showing tries again.
    if (!place_ && editeur_ && editeur_->isVisible()) {
        placer_sur(editeur_->frameGeometry());
        place_ = true;
    }
    QDialog::showEvent(evenement);
}

void resul_ch::placer_sur(const QRect &editeur)
{
    // Over the editor, once it is on screen: its left edge and width, 350 twips
    // below its top, as much less high than its outer height (title bar and
    // borders included). Never smaller than its own layout, whatever the frame:
    // "Ok" is the only way out.
    setFixedSize(qMax(editeur.width(), taille_dessinee.width()),
                 qMax(editeur.height() - px(350), taille_dessinee.height()));
    move(editeur.x(), editeur.y() + px(350));
}

void resul_ch::chercher(SorteRecherche sorte)
{
    int n = 0;
    if (sorte == SorteRecherche::longueur) {
        // A length that longueur_tapee cannot read makes the button do nothing; zero empties the
        // box instead of searching. For the other sorts, n stays 0.
        const std::optional<int> tapee = longueur_tapee(lg->text());
        if (!tapee)
            return;
        if (*tapee == 0) {
            lg->clear();
            return;
        }
        n = *tapee;
    }
    montrer_sablier();
    const bool reussi = extraction_.chercher(sorte, ecrire->text(), n, extrac_liste->isChecked());
    pointeur_normal();
    // Results are shown after the pointer is reset, so an error message appears with the normal
    // pointer.
    montrer_resultats(reussi);
}

void resul_ch::chercher_theme()
{
    montrer_sablier();
    const bool reussi = extraction_.chercher_theme(theme->text());
    pointeur_normal();
    montrer_resultats(reussi);
}

void resul_ch::montrer_resultats(bool reussi)
{
    if (!reussi) {
        message_ok(this, extraction_.erreur());
        return;
    }
    // Updates are off while the list is refilled, so a large result is drawn once, not once per
    // item.
    resul_cherch->setUpdatesEnabled(false);
    resul_cherch->clear();
    resul_cherch->addItems(extraction_.resultats());
    resul_cherch->setUpdatesEnabled(true);
    // The count comes from the extraction, not from the list widget.
    nb_tr->setText(QString::number(extraction_.nb_trouves()));
}

void resul_ch::ouvrir_themes()
{
    // Read again at each opening, from the application folder's file.
    List2->clear();
    // If the themes file cannot be opened or read, the list opens empty, with no message.
    BaseThemes base_themes;
    if (base_themes.ouvrir(dossier_appli_))
        if (const auto themes = base_themes.lire())
            for (const Theme &t : *themes)
                List2->addItem(t.theme);
    List2->show();
    // Raised so that the panel and buttons laid out earlier do not cover it.
    List2->raise();
}

void resul_ch::enregistrer()
{
    // An empty result saves nothing and says nothing.
    if (resul_cherch->count() == 0)
        return;
    QStringList lignes;
    for (int i = 0; i < resul_cherch->count(); ++i)
        lignes << resul_cherch->item(i)->text();
    enregistrer_liste(this, lignes, dernier_nom_, ListeVide::rien);
}

void resul_ch::reject()
{
    // Left only through its own buttons: Escape does nothing.
}

bool resul_ch::eventFilter(QObject *objet, QEvent *evenement)
{
    // Returning true swallows the press, so the label itself never sees it.
    if (objet == theme && evenement->type() == QEvent::MouseButtonPress) {
        ouvrir_themes();
        return true;
    }
    if (objet == lg && evenement->type() == QEvent::KeyPress) {
        auto *touche = static_cast<QKeyEvent *>(evenement);
        if (touche->key() == Qt::Key_Backspace) {
            // Empties the whole box, not one digit.
            lg->clear();
            return true;
        }
        const QString texte = touche->text();
        // A printable key other than a single digit is swallowed. Keys whose text is empty or not
        // printable, such as arrows, go on to the line edit.
        if (!texte.isEmpty() && texte.at(0).isPrint() && !(texte.size() == 1 && texte.at(0) >= u'0'
                                                           && texte.at(0) <= u'9'))
            return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

} // namespace dico
