#include "ecran_pages.h"

#include "fichiers_page.h"
#include "base/schemas.h"
#include "ui/liaison_champs.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/noms_controles.h"
#include "ui/polices.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <tuple>

namespace {

void couleurs(QWidget *w, const QColor &fond, const QColor &texte = {})
{
    QPalette p = w->palette();
    if (fond.isValid()) {
        p.setColor(QPalette::Window, fond);
        p.setColor(QPalette::Base, fond);
        w->setAutoFillBackground(true);
    }
    if (texte.isValid()) {
        p.setColor(QPalette::WindowText, texte);
        p.setColor(QPalette::Text, texte);
    }
    w->setPalette(p);
}

// A caption too wide for its button goes on several lines, as the old buttons did.
QString texte_replie(const QString &texte, const QFontMetrics &mesure, int largeur)
{
    QString resultat, ligne;
    for (const QString &mot : texte.split(u' ')) {
        const QString essai = ligne.isEmpty() ? mot : ligne + u' ' + mot;
        if (!ligne.isEmpty() && mesure.horizontalAdvance(essai) > largeur) {
            resultat += ligne + u'\n';
            ligne = mot;
        } else {
            ligne = essai;
        }
    }
    return resultat + ligne;
}

QPushButton *bouton(QWidget *parent, const QString &texte, int gauche, int haut, int largeur, int hauteur,
                    const char *nom)
{
    auto *b = new QPushButton(parent);
    b->setGeometry(px_rect(gauche, haut, largeur, hauteur));
    b->setText(texte_replie(texte, b->fontMetrics(), b->width() - 8));
    b->setObjectName(QString::fromLatin1(nom));
    return b;
}

QLabel *etiquette(QWidget *parent, const QString &texte, int gauche, int haut, int largeur, int hauteur,
                  const char *nom)
{
    auto *l = new QLabel(texte, parent);
    l->setGeometry(px_rect(gauche, haut, largeur, hauteur));
    l->setObjectName(QString::fromLatin1(nom));
    return l;
}

QPlainTextEdit *zone_texte(QWidget *parent, int gauche, int haut, int largeur, int hauteur, const char *nom)
{
    auto *t = new QPlainTextEdit(parent);
    t->setGeometry(px_rect(gauche, haut, largeur, hauteur));
    t->setObjectName(QString::fromLatin1(nom));
    t->setFont(police(police_comic, 13.5));
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return t;
}

} // namespace

ecran_pages::ecran_pages(const QString &dossier_appli, Options options, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dossier_appli_(dossier_appli), options_(std::move(options))
{
    setObjectName(QStringLiteral("Form1"));
    construire();
}

ecran_pages::~ecran_pages()
{
    // The bound controls still exist: the set closes before them.
    livre_.fermer();
}

void ecran_pages::construire()
{
    setWindowTitle(options_.legende);
    setFont(police_sans_serif(8.25));
    setFixedSize(px_taille(7785, 6270));
    couleurs(this, couleur_vb(0xC0C0C0));

    auto *fond = new QFrame(this);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setGeometry(px_rect(30, 75, 7710, 6150));
    fond->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fond->setToolTip(QStringLiteral("Pour saisir ou modifier une page, clic sur le bouton <modifier>"));

    titre_ = etiquette(fond, {}, 105, 45, 4905, 315, "titre");
    titre_->setFont(police(police_comic, 8.25));
    titre_->setWordWrap(true);
    couleurs(titre_, {}, QColor(Qt::yellow));
    titre_->setVisible(options_.titre);

    Text1 = zone_texte(fond, 75, 390, 5175, 2085, "Text1");
    Text1->setReadOnly(true);
    Text1->setEnabled(false);
    // Disabled takes no input; the page stays as readable as when it is edited.
    QPalette lisible = Text1->palette();
    lisible.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    lisible.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    Text1->setPalette(lisible);
    Text1->setToolTip(QStringLiteral("Pour valider cette page, clic sur le bouton <VALIDER MODIFICATION>"));
    Text2 = zone_texte(fond, 45, 390, 5190, 2085, "Text2");
    Text2->hide();

    for (auto [texte, gauche, nom] : {std::tuple{"«", 3825, "gui_ouvre"}, std::tuple{"»", 4440, "gui_ferme"}}) {
        auto *b = bouton(fond, QString::fromUtf8(texte), gauche, 75, 540, 315, nom);
        b->setToolTip(QStringLiteral("permet la saisie des guillemets"));
        b->hide();
    }
    bouton(fond, QStringLiteral("importer le texte"), 90, 2505, 1545, 375, "importer")->hide();

    connect(bouton(fond, QStringLiteral("l<"), 1635, 2580, 470, 470, "prem_enr"), &QPushButton::clicked, this,
            [this] { deplacer(&PagesLivre::premiere); });
    connect(bouton(fond, QStringLiteral("<"), 2175, 2580, 470, 470, "Command1"), &QPushButton::clicked, this,
            [this] { deplacer(&PagesLivre::precedente); });
    connect(bouton(fond, QStringLiteral(">"), 4215, 2580, 470, 470, "Command2"), &QPushButton::clicked, this,
            [this] { deplacer(&PagesLivre::suivante); });
    connect(bouton(fond, QStringLiteral(">l"), 4785, 2580, 470, 470, "der_enr"), &QPushButton::clicked, this,
            [this] { deplacer(&PagesLivre::derniere); });

    const QFont police_numeros = police(police_comic, 9.75);
    enr_cour = etiquette(fond, {}, 2730, 2610, 800, 300, "enr_cour");
    enr_cour->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *barre = etiquette(fond, QStringLiteral("/"), 3585, 2610, 150, 300, "Label1");
    nbre_enr = etiquette(fond, {}, 3765, 2610, 420, 300, "nbre_enr");
    for (QLabel *l : {enr_cour, barre, nbre_enr}) {
        l->setFont(police_numeros);
        couleurs(l, couleur_vb(0x80FFFF));
    }

    bouton(fond, QStringLiteral("fichier son"), 150, 2925, 1185, 390, "sono")->hide();
    fic_son = etiquette(fond, {}, 1530, 3060, 2085, 180, "fic_son");
    couleurs(fic_son, {}, QColor(Qt::blue));

    // The right-hand column. The editing buttons are laid out; what they do
    // comes with page editing.
    bouton(fond, QStringLiteral("valider"), 6000, 195, 1500, 500, "Command4")->hide();
    bouton(fond, QStringLiteral("VALIDER MODIFICATION"), 6000, 195, 1500, 500, "Command8")->hide();
    bouton(fond, QStringLiteral("modifier"), 6000, 720, 1500, 500, "Command6");
    bouton(fond, QStringLiteral("annuler"), 6000, 690, 1500, 500, "Command9")->hide();
    bouton(fond, QStringLiteral("ajouter page"), 6000, 1245, 1500, 500, "Command5");
    bouton(fond, QStringLiteral("supprimer page"), 6000, 1770, 1500, 500, "Command3")->setVisible(options_.suppression);
    auto *chercher_b = bouton(fond, QStringLiteral("chercher"), 6000, 2295, 1500, 500, "Command10");
    chercher_b->setVisible(options_.recherche);
    connect(chercher_b, &QPushButton::clicked, this, &ecran_pages::chercher);
    Command11 = bouton(fond, QStringLiteral("suite recherche"), 6000, 2820, 1500, 500, "Command11");
    Command11->hide();
    connect(Command11, &QPushButton::clicked, this, &ecran_pages::suite_recherche);
    Command15 = bouton(fond, QStringLiteral("insérer 1 page"), 6000, 3390, 1500, 500, "Command15");
    Command15->hide();
    auto *analyse = bouton(fond, QStringLiteral("analyse lexicale du livre"), 6000, 4275, 1500, 510, "ana_corpus");
    analyse->setVisible(options_.analyse);
    connect(analyse, &QPushButton::clicked, this, [this] {
        if (!Text1->toPlainText().isEmpty())
            emit analyse_demandee();
    });

    auto *panneau = new QFrame(fond);
    panneau->setObjectName(QStringLiteral("SSPanel1"));
    panneau->setGeometry(px_rect(5880, 75, 1740, 6030));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panneau->lower();
    auto *changer = bouton(panneau, QStringLiteral("changer de livre"), 120, 4740, 1500, 510, "Command14");
    changer->setVisible(options_.changement_livre);
    connect(changer, &QPushButton::clicked, this, &ecran_pages::changer_livre_demande);
    auto *sortie = bouton(fond, options_.texte_sortie, 6000, 5385, 1500, 570, "Command7");
    sortie->setFont(police_sans_serif(8.25, true));
    connect(sortie, &QPushButton::clicked, this, &ecran_pages::sortie_demandee);

    Frame1 = new QFrame(fond);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(px_rect(45, 3390, 5280, 2820));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    couleurs(Frame1, couleur_vb(0xC0C0C0));
    Image1 = etiquette(Frame1, {}, 135, 255, 2745, 2115, "Image1");
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setScaledContents(true);
    File1 = new QListWidget(Frame1);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(px_rect(3000, 255, 2115, 1980));
    File1->setToolTip(QStringLiteral("fichiers du dossier \"images\""));
    File1->hide();
    nom_image = new QLineEdit(Frame1);
    nom_image->setObjectName(QStringLiteral("nom_image"));
    nom_image->setGeometry(px_rect(1500, 2430, 1980, 285));
    nom_image->setEnabled(false);
    couleurs(nom_image, couleur_vb(0xC0C0C0), QColor(Qt::red));
    bouton(Frame1, QStringLiteral("pas d' image"), 135, 2415, 1305, 315, "Command12")->hide();
    connect(bouton(Frame1, QStringLiteral("?"), 4770, 2340, 315, 270, "Command18"), &QPushButton::clicked, this, [this] {
        message_ok(this, QStringLiteral("Les illustrations de chaque page correspondent à des fichiers \n"
                                        "qui doivent se trouver dans le sous-dossier /images \n"
                                        "Leur nom ne doit pas dépasser 16 caractères!"));
    });

    liaison_ = new LiaisonChamps(livre_, this);
    liaison_->lier(Text1, champs_livre::texte);
    liaison_->lier(nom_image, champs_livre::fichier_image);
    liaison_->lier(fic_son, champs_livre::fichier_wav);

    // Centred on the screen.
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void ecran_pages::closeEvent(QCloseEvent *e)
{
    if (fermeture_permise_)
        QWidget::closeEvent(e);
    else
        e->ignore();
}

void ecran_pages::changer_titre(const QString &titre)
{
    titre_->setText(titre);
}

bool ecran_pages::ouvrir_livre(const QString &fichier, bool avec_mot_page)
{
    base_courante_ = fichier;
    const bool ouvert = pages_.ouvrir(dossier_appli_ + fichier);
    if (!ouvert)
        base_courante_.clear();
    nbre_enr->setText(QString::number(pages_.nb_pages()));
    montrer_numero(avec_mot_page);
    afficher_image();
    return ouvert;
}

void ecran_pages::fermer_livre()
{
    pages_.fermer();
    base_courante_.clear();
}

void ecran_pages::montrer_numero(bool avec_mot_page)
{
    const QString n = QString::number(pages_.page_courante());
    enr_cour->setText(avec_mot_page ? QStringLiteral("page ") + n : n);
}

void ecran_pages::appliquer(PagesLivre::Insertion effet)
{
    if (!options_.insertion)
        return;
    if (effet == PagesLivre::Insertion::montree)
        Command15->show();
    else if (effet == PagesLivre::Insertion::cachee)
        Command15->hide();
}

void ecran_pages::deplacer(PagesLivre::Insertion (PagesLivre::*bouton)())
{
    const int avant = pages_.page_courante();
    const PagesLivre::Insertion effet = (pages_.*bouton)();
    appliquer(effet);
    // "<" on page 1 and ">" on the last page move nothing, the label included.
    const bool pas_a_pas = bouton == &PagesLivre::precedente || bouton == &PagesLivre::suivante;
    if (pas_a_pas && pages_.page_courante() == avant)
        return;
    montrer_numero(true);
    apres_deplacement();
}

void ecran_pages::apres_deplacement()
{
    Text1->setEnabled(false);
    File1->hide();
    afficher_image();
}

void ecran_pages::revenir_au_debut()
{
    pages_.revenir_au_debut();
    montrer_numero(false);
    apres_deplacement();
}

void ecran_pages::chercher()
{
    Command11->show();
    mot_cherche_ = boite_saisie(this, QStringLiteral("mot cherché?"));
    if (mot_cherche_.isEmpty())
        return;
    pages_.chercher(mot_cherche_);
    apres_recherche();
}

void ecran_pages::suite_recherche()
{
    pages_.suite_recherche(mot_cherche_);
    apres_recherche();
}

void ecran_pages::apres_recherche()
{
    montrer_numero(false);
    afficher_image();
}

void ecran_pages::afficher_image()
{
    const QString nom = nom_image->text();
    Image1->clear();
    if (nom.isEmpty()) {
        Image1->lower();
        return;
    }
    const QString chemin = fichier_de_page(dossier_appli_, QStringLiteral("images"), nom);
    QImageReader lecteur(chemin);
    lecteur.setAutoTransform(true);
    const QImage image = chemin.isEmpty() ? QImage() : lecteur.read();
    if (!image.isNull())
        Image1->setPixmap(QPixmap::fromImage(image));
    Image1->raise();
    Image1->show();
}
