/*
 * The exercise page is built in three steps: the constructor loads the class pictures, construire
 * lays out the widgets, and charger fills them from the state and the reading screen's page. Every
 * choice of group or pupil is written straight into the shared EtatSorbel, so the reading screen
 * and later pages see it. The pick lists come from listes_, which charger opens on the application
 * folder. One event filter sends a right click on Image3 to the results, clicks on the picture to
 * the zoom, and any pointer movement to restoring the normal pointer.
 */
#include "exo.h"

#include "eleve.h"
#include "ui/image_page.h"
#include "etat_sorbel.h"
#include "outils_classe.h"
#include "ui/modal.h"
#include "ui/noms_controles.h"
#include "results.h"
#include "ui/bouton_image.h"
#include "ui/controles_places.h"
#include "ui/etiquettes_mots.h"
#include "ui/liste_sans_choix.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/pointeur.h"
#include "ui/sortie.h"
#include "ui/polices.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

namespace {

// This height also bounds the word labels, because afficher_mots_exo stops them marge_cadre above
// it, so moving the buttons moves the words' lower limit too.
const int haut_boutons = 5265;   // the exercise buttons' row, twips
const int marge_cadre = 55;      // the red frame's edge around a pressed button
// These are the picture's two boxes in twips; basculer_image switches Image1 between them.
const QRect place_image(6855, 1085, 2385, 1860);
const QRect place_image_agrandie(500, 50, 9250, 6900);

// The palette is copied, one role is changed and the copy is set back; the Window role only paints
// on widgets that fill their background, as the callers here do.
void colorer(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// This takes a rectangle in twips. The :: prefix is needed because, inside this namespace, an
// unqualified px_rect would find only this overload and call itself.
QRect px_rect(const QRect &twips) { return ::px_rect(twips.x(), twips.y(), twips.width(), twips.height()); }

} // namespace

// The page frees itself on close, because ouvrir_exo creates it with new and keeps no pointer to
// it.
exo::exo(EtatSorbel &etat, const PageLue &lecture, QWidget *parent)
    : ecran_maximise(parent), etat_(etat), lecture_(lecture)
{
    setObjectName(QStringLiteral("exo"));
    setAttribute(Qt::WA_DeleteOnClose);
    charger_dessins_classe();
    // construire must run before charger, which writes into the labels and the picture that
    // construire creates.
    construire();
    charger();
}

void exo::construire()
{
    setAutoFillBackground(true);
    colorer(this, QPalette::Window, QColor(128, 0, 0));
    changer_image_aire(QStringLiteral("papier"));
    QWidget *aire = fond();

    // The current pupil and group, in blue against the right edge; the group on white.
    Allure nom_courant;
    nom_courant.police = police(police_comic, 11.25);
    nom_courant.couleur = QColor(0, 0, 192);
    nom_courant.alignement = Qt::AlignRight | Qt::AlignVCenter;
    // The style is used for Label1 first and only then given a white background, so only the
    // group's label is drawn on white.
    Label1 = nouvelle_etiquette(aire, QString(), ::px_rect(1950, 120, 2715, 465), nom_courant);
    nom_courant.fond = Qt::white;
    nom_groupe = nouvelle_etiquette(aire, QString(), ::px_rect(5505, 90, 2055, 585), nom_courant);

    auto *ligne = new QFrame(aire);
    ligne->setObjectName(QStringLiteral("Line1"));
    // The separator is one pixel tall and spans from 735 to 9495 twips.
    ligne->setGeometry(px(735), px(740), px(9495) - px(735), 1);
    ligne->setAutoFillBackground(true);
    colorer(ligne, QPalette::Window, QColor(192, 192, 192));

    etiquette1 = new etiquettes_mots(aire, {QApplication::palette().color(QPalette::WindowText), true, {}, {}});

    Allure image;
    image.nom = "Image1";
    image.cadre = true;
    image.image_etiree = true;
    // The picture stays hidden until charger finds that the reading screen passed one.
    Image1 = nouvelle_image(aire, px_rect(place_image), {}, image);
    Image1->hide();

    // Pick panels, hidden until asked for.
    auto panneau = [aire](int hauteur, QListWidget *&liste, bouton_image *&fleche, int g_fleche, int h_fleche) {
        auto *p = new QWidget(aire);
        p->setGeometry(::px_rect(5475, 735, 2400, hauteur));
        p->setAutoFillBackground(true);
        colorer(p, QPalette::Window, QColor(128, 255, 128));
        liste = new QListWidget(p);
        liste->setGeometry(::px_rect(45, 45, 2280, 2130));
        liste->setFont(police(police_comic, 11.25));
        fleche = new bouton_image(p, QStringLiteral("fleche_retour"), {}, 30);
        fleche->placer(g_fleche, h_fleche, 480, 480);
        p->hide();
        return p;
    };
    // The two panels differ only in their height and in where the arrow sits.
    eleves_liste = panneau(2895, List1, Image9, 1725, 2310);
    groupe_liste = panneau(2880, List2, Image8, 1695, 2295);
    // The arrows close their panel without choosing, and keyboard focus goes back to the button
    // that opened the panel.
    connect(Image9, &bouton_image::clique, this, [this] { fermer_liste(eleves_liste, Image3); });
    connect(Image8, &bouton_image::clique, this, [this] { fermer_liste(groupe_liste, Image7); });

    // These are the red frames. Shape7 is shared by every exercise button whose table row asks for
    // a frame.
    Shape1 = new cadre_rouge(aire, 660, 645);
    Shape2 = new cadre_rouge(aire, 675, 660);
    Shape3 = new cadre_rouge(aire, 675, 660);
    Shape7 = new cadre_rouge(aire, 1035, 1155);

    // A side of 510 gives a 510×510 button; any other value gives 900×1005. For example, the
    // exercise buttons pass 900 and get 900×1005. A null frame leaves the button without one.
    auto bouton = [aire](const QString &dessin, const QString &infobulle, int g, int h, int cote, cadre_rouge *cadre) {
        auto *b = new bouton_image(aire, dessin, infobulle, 0);
        b->placer(g, h, cote == 510 ? 510 : 900, cote == 510 ? 510 : 1005);
        if (cadre)
            b->regler_cadre(cadre);
        return b;
    };
    // One button is made per table row. std::as_const keeps the shared QList from detaching, and
    // the lambda captures the row by value, so each button keeps its own row after the loop.
    for (const LigneExercice &ligne : std::as_const(etat_.exercices)) {
        bouton_image *b = bouton(ligne.dessin, ligne.info_bulle, ligne.gauche, haut_boutons, 900, ligne.cadre_rouge ? Shape7 : nullptr);
        b->setObjectName(QString::fromLatin1(ligne.controle));
        connect(b, &bouton_image::clique, this, [this, ligne] { ouvrir_exercice(ligne); });
        boutons_exercices.append(b);
    }
    Image3 = bouton(QStringLiteral("classe/liste_eleves"), QStringLiteral("liste des élèves"), 4855, 165, 510, Shape1);
    Image7 = bouton(QStringLiteral("classe/liste_groupes"), QStringLiteral("liste des groupes"), 7695, 165, 510, Shape2);
    Image4 = bouton(QStringLiteral("classe/gestion"), QStringLiteral("gestion des élèves et résultats"), 8730, 165, 510, Shape3);
    // The back arrow takes no red frame.
    Image6 = new bouton_image(aire, QStringLiteral("fleche_retour"), QStringLiteral("Revenir à la page principale"), 30);
    Image6->placer(8505, 5340, 480, 480);

    nommer({{Label1, "Label1"}, {nom_groupe, "nom_groupe"}, {etiquette1, "etiquette1"}, {eleves_liste, "eleves_liste"},
            {groupe_liste, "groupe_liste"}, {List1, "List1"}, {List2, "List2"}, {Image3, "Image3"}, {Image7, "Image7"},
            {Image4, "Image4"}, {Image6, "Image6"}, {Image8, "Image8"}, {Image9, "Image9"}, {Shape1, "Shape1"},
            {Shape2, "Shape2"}, {Shape3, "Shape3"}, {Shape7, "Shape7"}});
    connect(Image3, &bouton_image::clique, this, &exo::lister_eleves);
    connect(Image7, &bouton_image::clique, this, &exo::lister_groupes);
    connect(Image4, &bouton_image::clique, this, &exo::ouvrir_gestion);
    // The back arrow leaves through sortir, and donner_sortie makes closing the page the action
    // that leaving performs.
    connect(Image6, &bouton_image::clique, this, [this] { sortir(*this); });
    donner_sortie(*this, [this] { close(); });
    Image3->installEventFilter(this);  // its right button opens the results

    // A click or Enter chooses; the arrows only move the highlight.
    choisir_au_clic_ou_entree(List1, [this](const QString &eleve) { choisir_eleve(eleve); });
    choisir_au_clic_ou_entree(List2, [this](const QString &groupe) { choisir_groupe(groupe); });
    // While a list is shown, Escape takes its arrow: nothing is chosen.
    donner_retour(*eleves_liste, [this] { fermer_liste(eleves_liste, Image3); });
    donner_retour(*groupe_liste, [this] { fermer_liste(groupe_liste, Image7); });
    // The page opens with the keys on its first control, the pupils' list.
    Image3->prendre_clavier();

    // Mouse tracking lets the picture get move events with no button held, which
    // souris_sur_image_page needs for the pointer over it.
    Image1->installEventFilter(this);
    Image1->setMouseTracking(true);
    // Every area the pointer can cross is tracked, so any movement restores a pointer that a slow
    // step left as an hourglass.
    for (QWidget *w : {static_cast<QWidget *>(this), aire, static_cast<QWidget *>(fond2()),
                       static_cast<QWidget *>(image_aire()), eleves_liste, groupe_liste,
                       static_cast<QWidget *>(List1), static_cast<QWidget *>(List2),
                       static_cast<QWidget *>(Image3), static_cast<QWidget *>(Image4), static_cast<QWidget *>(Image7)})
        suivre_pointeur(w);
}

void exo::suivre_pointeur(QWidget *w)
{
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

// The labels show the state as it stands, including "?" when nothing is chosen. The picture is
// shown only when the reading screen passed a non-null one.
void exo::charger()
{
    Label1->setText(etat_.eleve_courant);
    nom_groupe->setText(etat_.groupe_courant);
    afficher_mots_exo();
    if (!lecture_.image.isNull()) {
        Image1->setPixmap(lecture_.image);
        Image1->show();
    }
    listes_.ouvrir(etat_.dossier_appli);
}

void exo::afficher_mots_exo()
{
    // An empty text lays out no labels.
    const QString texte = lecture_.texte;
    if (texte.isEmpty())
        return;
    // The words stop above the exercise buttons and the frame a pressed one
    // shows: a long text never covers them.
    etiquette1->disposer_au_dessus(lecture_.jetons, int(texte.size()), variante_exo(), haut_boutons - marge_cadre);
    // Each word label is tracked too, so moving over the words also restores the pointer.
    for (int i = 0; i < etiquette1->nombre(); ++i)
        suivre_pointeur(etiquette1->etiquette(i));
}

void exo::ouvrir_exercice(const LigneExercice &ligne)
{
    // A table row with no opening function leaves its button doing nothing.
    if (!ligne.ouvrir)
        return;
    // Another copy of the workshop may have deleted the pupil named here: said
    // before the child plays a run whose marks would have nowhere to go.
    if (etat_.eleve_choisi() && listes_.eleve_efface(etat_.groupe_courant, etat_.eleve_courant)) {
        // The name is kept before the state is reset, so the message can still say it.
        const QString eleve = etat_.eleve_courant;
        // If the whole group is gone, changer_groupe clears the group and the pupil together;
        // otherwise only the pupil is cleared. The pupils' list then reopens so that another pupil
        // is picked.
        if (!listes_.groupes().contains(etat_.groupe_courant))
            etat_.changer_groupe(EtatSorbel::aucun);
        else
            etat_.eleve_courant = EtatSorbel::aucun;
        nom_groupe->setText(etat_.groupe_courant);
        Label1->setText(etat_.eleve_courant);
        message_ok(this, message_eleve_efface(eleve), icone_message::information);
        lister_eleves();
        return;
    }
    // The hourglass covers the exercise's opening; the exercise gets the state, the reading
    // screen's text and tokens, and this page as its parent.
    montrer_sablier();
    ligne.ouvrir(etat_, texte_exercices(), this);
    pointeur_normal();
}

void exo::signaler_erreur_liste()
{
    if (!listes_.erreur().isEmpty())
        message_ok(this, listes_.erreur(), icone_message::avertissement);
}

// The list is filled without a current item, raised above the other widgets and given keyboard
// focus. A read error from listes_ is reported only after the panel is on screen.
void exo::lister_groupes()
{
    const QStringList groupes = listes_.groupes();
    remplir_sans_choix(List2, groupes);
    groupe_liste->show();
    groupe_liste->raise();
    List2->setFocus();
    signaler_erreur_liste();
}

void exo::lister_eleves()
{
    // With no group yet there are no pupils to list, so the groups' list opens instead.
    if (!etat_.groupe_choisi()) {
        lister_groupes();
        return;
    }
    eleves_liste->show();
    eleves_liste->raise();
    const QStringList eleves = listes_.eleves(etat_.groupe_courant);
    remplir_sans_choix(List1, eleves);
    List1->setFocus();
    signaler_erreur_liste();
}

void exo::choisir_groupe(const QString &groupe)
{
    // changer_groupe also clears the pupil, so Label1 goes back to "?".
    etat_.changer_groupe(groupe);
    nom_groupe->setText(groupe);
    Label1->setText(etat_.eleve_courant);
    fermer_liste(groupe_liste, Image7);
}

void exo::choisir_eleve(const QString &eleve)
{
    etat_.eleve_courant = eleve;
    Label1->setText(eleve);
    fermer_liste(eleves_liste, Image3);
}

void exo::fermer_liste(QWidget *panneau, bouton_image *bouton)
{
    // The keys the list had go back to the picture that opened it, not to
    // whatever control follows it.
    const bool avait_le_clavier = panneau->isAncestorOf(QApplication::focusWidget());
    panneau->hide();
    if (avait_le_clavier)
        bouton->prendre_clavier();
}

void exo::basculer_image()
{
    // A page with no loadable picture ignores the zoom.
    if (etat_.sans_image)
        return;
    Image1->hide();
    // The zoom flag is the one the reading screen also uses. If the picture was left enlarged
    // there, the first click here only restores it.
    if (!etat_.image_agrandie) {
        Image1->setGeometry(px_rect(place_image_agrandie));
        Image1->show();
        // The enlarged picture is raised so that it covers the words and the buttons.
        Image1->raise();
        etat_.image_agrandie = true;
    } else {
        Image1->setGeometry(px_rect(place_image));
        Image1->show();
        etat_.image_agrandie = false;
        pointeur_normal();
    }
}

void exo::ouvrir_gestion()
{
    // The management screen lives on the stack for the modal run. It uses the reading screen's
    // background, or this page's own when that one is null.
    eleve gestion(etat_, this, lecture_.fond2.isNull() ? image_fond2() : lecture_.fond2);
    // The labels follow what the screen reports on leaving. The connection ends when gestion is
    // destroyed at the end of this method.
    connect(&gestion, &eleve::quitte, this, [this](const QString &eleve, const QString &groupe) {
        Label1->setText(eleve);
        nom_groupe->setText(groupe);
    });
    montrer_modal(gestion);
}

void exo::ouvrir_resultats_eleve()
{
    ouvrir_resultats(etat_, resultats_de::eleve, this);
}

bool exo::eventFilter(QObject *objet, QEvent *e)
{
    // A right press and a right release on Image3 are both consumed, so the button never reacts to
    // the right button. The results open on the press only.
    if (objet == Image3 && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)
        && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
        // The right button opens the results at once, without the red frame.
        if (e->type() == QEvent::MouseButtonPress)
            ouvrir_resultats_eleve();
        return true;
    }
    // If souris_sur_image_page does not take the event, the picture's event goes on to the base
    // filter.
    if (objet == Image1)
        return souris_sur_image_page(Image1, e, etat_.sans_image, [this] { basculer_image(); }) || ecran_maximise::eventFilter(objet, e);
    // Any movement, or a press on the background, restores the normal pointer; the event itself is
    // still passed on.
    if (e->type() == QEvent::MouseMove
        || (e->type() == QEvent::MouseButtonPress && (objet == fond2() || objet == image_aire())))
        pointeur_normal();
    return ecran_maximise::eventFilter(objet, e);
}

void ouvrir_exo(EtatSorbel &etat, const exo::PageLue &lecture, QWidget *parent)
{
    // No pointer is kept, because WA_DeleteOnClose frees the page when it is closed.
    auto *page = new exo(etat, lecture, parent);
    page->afficher_maximise();
}
