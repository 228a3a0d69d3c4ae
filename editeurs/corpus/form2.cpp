/*
 * Builds a word-count window from an `AnalyseLexicale` and lays it over the page screen. It keeps
 * three list views, one per sorted list from `vues()`, and shows only one at a time, switched by
 * the radio buttons through `montrer_vue`. "Enregistrer..." saves the view on show. `closeEvent`
 * ignores every close until the exit action set through `donner_sortie` has set `sortie_`.
 */
#include "form2.h"

#include "analyse_lexicale.h"
#include "ui/enregistrer_liste.h"
#include "ui/controles_places.h"
#include "ui/mesures.h"
#include "ui/noms_controles.h"
#include "ui/polices.h"
#include "ui/sortie.h"
#include "ui/ordre_tabulation.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>

Form2::Form2(const AnalyseLexicale &analyse, QWidget &ecran, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    tabulation_en_lecture(*this);
    setObjectName(QStringLiteral("Form2"));
    setAutoFillBackground(true);
    setFont(police_sans_serif(8.25));
    // Over the page screen, all but its title bar.
    const QRect client = ecran.geometry();
    // The window takes the page screen's left, top and height, so it covers the screen from top to
    // bottom, at a fixed width.
    setGeometry(client.left(), client.top(), px(7755), client.height());

    const Allure texte{.retour_ligne = true};
    nouvelle_etiquette(this, QStringLiteral("Le livre contient"), px_rect(120, 75, 1440, 405), texte);
    auto *Label1 = nouvelle_etiquette(this, QString::number(analyse.nombre_mots()), px_rect(1650, 90, 675, 285),
                                      {.alignement = Qt::AlignCenter, .retour_ligne = true});
    nouvelle_etiquette(this, QStringLiteral("mots différents"), px_rect(2475, 75, 1245, 405), texte);

    const QFont fixe = police(QStringLiteral("Courier New"), 8.25);
    // Tens of thousands of entries: a plain model, rows all of one height.
    auto vue = [&](const QStringList &entrees) {
        auto *l = new QListView(this);
        l->setFont(fixe);
        l->setGeometry(px_rect(270, 795, 3600, 5100));
        l->setUniformItemSizes(true);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->setModel(new QStringListModel(entrees, l));
        return l;
    };
    const AnalyseLexicale::Vues vues = analyse.vues();
    Listdef = vue(vues.alphabetique);
    Listdef2 = vue(vues.frequence);
    Listdef3 = vue(vues.longueur);

    auto *Frame1 = new QGroupBox(QStringLiteral("Vous pouvez les classer par "), this);
    Frame1->setGeometry(px_rect(4020, 795, 3585, 2085));
    auto *Option1 = new QRadioButton(QStringLiteral("ordre alphababétique + fréquence"), Frame1);
    Option1->setGeometry(px_rect(285, 330, 3135, 420));
    auto *Option2 = new QRadioButton(QStringLiteral("fréquence d'apparition"), Frame1);
    Option2->setGeometry(px_rect(285, 855, 2595, 495));
    auto *Option3 = new QRadioButton(QStringLiteral("longueur en caractères"), Frame1);
    Option3->setGeometry(px_rect(285, 1500, 2565, 405));
    // The first option is checked before its `toggled` connection exists, so no signal fires here.
    // `montrer_vue(Listdef)` at the end of the constructor hides the other two views instead.
    Option1->setChecked(true);
    // `toggled` fires for the button being unchecked as well, with `oui` false. Only the newly
    // checked button switches the view.
    connect(Option1, &QRadioButton::toggled, this, [this](bool oui) { if (oui) montrer_vue(Listdef); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool oui) { if (oui) montrer_vue(Listdef2); });
    connect(Option3, &QRadioButton::toggled, this, [this](bool oui) { if (oui) montrer_vue(Listdef3); });

    auto *Command2 = nouveau_bouton(this, QStringLiteral("Enregistrer..."), px_rect(4020, 3330, 1215, 495));
    connect(Command2, &QPushButton::clicked, this, &Form2::enregistrer);
    nouvelle_etiquette(this, QStringLiteral("au format TXT la liste"), px_rect(5325, 3480, 1995, 210), texte);
    nouvelle_etiquette(this, QStringLiteral("affichée, pour mise en forme et impression avec un Traitement de Texte"),
                       px_rect(5325, 3690, 2055, 570), texte);
    auto *Command1 = nouveau_bouton(this, QStringLiteral("Retour"), px_rect(6240, 5430, 1350, 495));
    connect(Command1, &QPushButton::clicked, this, [this] { sortir(*this); });
    donner_sortie(*this, [this] {
        // Set before `close()`, so that `closeEvent` lets this close through.
        sortie_ = true;
        close();
    });

    nommer({{Label1, "Label1"}, {Listdef, "Listdef"}, {Listdef2, "Listdef2"}, {Listdef3, "Listdef3"},
            {Option1, "Option1"}, {Option2, "Option2"}, {Option3, "Option3"}, {Command1, "Command1"},
            {Command2, "Command2"}});
    montrer_vue(Listdef);
}

void Form2::closeEvent(QCloseEvent *e)
{
    // Any other close is ignored, such as one asked by the window manager.
    if (sortie_)
        QWidget::closeEvent(e);
    else
        e->ignore();
}

void Form2::montrer_vue(QListView *vue)
{
    // When `vue` is one of the three lists, exactly one of them is left visible.
    for (QListView *l : {Listdef, Listdef2, Listdef3})
        l->setVisible(l == vue);
}

void Form2::enregistrer()
{
    QStringList lignes;
    for (QListView *l : {Listdef, Listdef2, Listdef3}) {
        // `isHidden` reflects only `setVisible`, not whether the window is shown. After
        // `montrer_vue`, `lignes` therefore holds the one list on show.
        if (!l->isHidden())
            lignes << static_cast<QStringListModel *>(l->model())->stringList();
    }
    enregistrer_liste(this, lignes, dernier_nom_, ListeVide::fichier_vide);
}
