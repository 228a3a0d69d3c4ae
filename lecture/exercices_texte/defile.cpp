/*
 * Runs the word dictation screen. Each row has a picture, an article and a typing box, and the
 * words come either from the dictionary or from a group or pupil list file. partie_ holds the
 * rows, judges each key and each finished word, and keeps the score. Keys reach touche through
 * eventFilter, and leaving a box for another control on the screen judges that row through
 * focus_change. ouvrir_defile builds the screen and calls demarrer, which reads the pupil's known
 * words; the exit arrow stores them again with the mark.
 */
#include "defile.h"

#include "base/dico.h"
#include "noyau/etat_sorbel.h"
#include "parole/parole.h"
#include "exercices_texte/edit_zone.h"
#include "exercices_texte/liste_mots.h"
#include "exercices_texte/serie_dictee.h"
#include "noyau/fichiers_eleves.h"
#include "texte/fichier_indisponible.h"
#include "ui/noms_controles.h"
#include "ui/bouton_image.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/pointeur.h"
#include "ui/polices.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor vert_clair(173, 255, 173);
const QColor jaune(255, 255, 0);
const QColor rouge(255, 0, 0);

// Row i's top edge in twips: row 0 at 2145, row 2 at 3345.
constexpr int haut_ligne(int i) { return 2145 + 600 * i; }

void colorer(QWidget *w, QPalette::ColorRole role, const QColor &couleur)
{
    QPalette p = w->palette();
    p.setColor(role, couleur);
    w->setPalette(p);
}

void colorer_texte(QLineEdit *boite, const QColor &couleur)
{
    colorer(boite, QPalette::Text, couleur);
}

QLineEdit *boite(QWidget *parent, int gauche, int haut, const QColor &fond)
{
    auto *b = new QLineEdit(parent);
    // Boxes at 2190 (the articles) are 2430 wide, so they end at 4620, just left of the typing
    // boxes at 4710; the others are 3030 wide.
    b->setGeometry(px_rect(gauche, haut, gauche == 2190 ? 2430 : 3030, 615));
    b->setFont(police(police_comic, 18));
    b->setContextMenuPolicy(Qt::NoContextMenu);
    colorer(b, QPalette::Base, fond);
    colorer(b, QPalette::Text, Qt::black);
    return b;
}

} // namespace

defile::defile(EtatSorbel &etat, const QString &theme, QWidget *parent)
    : cadre_exercice(etat, 7, QPixmap(), parent), theme_(theme), dico_(etat.dico->ouvrir(etat.dossier_appli))
{
    Allure consigne;
    consigne.police = police(police_comic, 8.25, true);
    Label5 = nouvelle_etiquette(fond(), QStringLiteral("faire l'exercice avec les mots:"), px_rect(555, 75, 3330, 300),
                                consigne);

    Frame1 = new QFrame(fond());
    Frame1->setGeometry(px_rect(570, 345, 3360, 1365));
    Frame1->setAutoFillBackground(true);
    colorer(Frame1, QPalette::Window, vert_clair);
    auto option = [this](const QString &texte, int haut) {
        auto *o = new QRadioButton(texte, Frame1);
        o->setGeometry(px_rect(150, haut, 1800, 375));
        o->setFont(police(police_comic, 11.25));
        return o;
    };
    Option1 = option(QStringLiteral("du dictionnaire"), 90);
    Option2 = option(QStringLiteral("du groupe"), 555);
    Option3 = option(QStringLiteral("de l'élève"), 1020);
    Option1->setChecked(true);
    Command1 = new QPushButton(QStringLiteral("?"), Frame1);
    Command1->setGeometry(px_rect(2955, 30, 360, 315));
    Image9 = new bouton_image(Frame1, QStringLiteral("classe/groupe"), QString(), 30);
    Image9->placer(1980, 465, 390, 390);
    Image8 = new bouton_image(Frame1, QStringLiteral("classe/eleve"), QString(), 30);
    Image8->placer(1980, 930, 390, 390);
    // The group and pupil choices start hidden and are shown below only when the state has a group
    // or pupil chosen.
    for (QWidget *w : {static_cast<QWidget *>(Option2), static_cast<QWidget *>(Option3),
                       static_cast<QWidget *>(Command1), static_cast<QWidget *>(Image9),
                       static_cast<QWidget *>(Image8)})
        w->hide();

    Allure liste;
    liste.police = police(police_comic, 9.75, true);
    liste.alignement = Qt::AlignCenter;
    Label6 = nouvelle_etiquette(fond(), QString(), px_rect(4125, 1395, 5280, 285), liste);

    nom_eleve->setGeometry(px_rect(5685, 795, 3525, 375));
    Allure score = allure_score();
    // The shared score style is used here without bold.
    score.police->setBold(false);
    score_defile = nouvelle_etiquette(fond(), QStringLiteral("0"), px_rect(9240, 300, 405, 435), score);

    for (int i = 0; i < nb_lignes_max; ++i) {
        QLabel *image = nouvelle_image(fond(), {});
        image->setToolTip(QStringLiteral("clique pour écouter"));
        image->installEventFilter(this);
        image->setObjectName(QStringLiteral("icone_%1").arg(i));
        icone.append(image);
        // The article box is read-only and right-aligned so the article sits against the typing
        // box.
        QLineEdit *article = boite(fond(), 2190, haut_ligne(i), vert_clair);
        article->setReadOnly(true);
        article->setFrame(false);
        article->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        article->setObjectName(QStringLiteral("Text2_%1").arg(i));
        Text2.append(article);
        QLineEdit *saisie = boite(fond(), 4710, haut_ligne(i), jaune);
        saisie->setToolTip(QStringLiteral("clique pour écouter"));
        saisie->installEventFilter(this);
        saisie->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1.append(saisie);
    }

    editeur = new edit_zone(etat, fond());
    nommer({{Label5, "Label5"}, {Frame1, "Frame1"}, {Option1, "Option1"}, {Option2, "Option2"}, {Option3, "Option3"},
            {Command1, "Command1"}, {Image9, "Image9"}, {Image8, "Image8"}, {Label6, "Label6"},
            {score_defile, "score_defile"}});
    // Only the editor's signal brings the source choice back once it has been hidden.
    connect(editeur, &edit_zone::choix_a_montrer, Frame1, &QWidget::show);
    connect(Option2, &QRadioButton::clicked, this, [this] { charger_liste(false); });
    connect(Option3, &QRadioButton::clicked, this, [this] { charger_liste(true); });
    connect(Image9, &bouton_image::clique, this, [this] { charger_liste(false); });
    connect(Image8, &bouton_image::clique, this, [this] { charger_liste(true); });
    connect(Command1, &QPushButton::clicked, this, &defile::aide_listes);
    Image9->installEventFilter(this);
    Image8->installEventFilter(this);

    de->placer(8355, 2280, 480, 480);
    de->setToolTip(QString());
    Image6->placer(8505, 5340, 480, 480);
    // Neither the dice nor the exit arrow stops the speech here.
    disconnect(de, nullptr, this, nullptr);
    disconnect(Image6, nullptr, this, nullptr);
    connect(de, &bouton_image::clique, this, &defile::de_clique);
    connect(Image6, &bouton_image::clique, this, &defile::fleche_cliquee);
    // focusChanged is application-wide, so the destructor disconnects it.
    connect(qApp, &QApplication::focusChanged, this, &defile::focus_change);

    if (!etat.groupe_choisi())
        Label6->setText(QStringLiteral("Mots du dictionnaire"));
    if (etat.eleve_choisi()) {
        Option3->show();
        Image8->show();
    }
    if (etat.groupe_choisi()) {
        Option2->show();
        Command1->show();
        Image9->show();
    }
    // Without a dictionary the dictation draws no words; one that is there and
    // refused is told, with its cause.
    if (!dico_.ouvert() && QFileInfo::exists(etat.chemin(nom_base_dico)))
        refus_dico_ = dico_.erreur();
    ouvrir_exercice(vert_clair);
    pointeur_normal();
}

void defile::preparer_partie()
{
    lister_mots_dico();
    tirer_mots_dico();
}

defile::~defile()
{
    disconnect(qApp, nullptr, this, nullptr);
}

void defile::lister_mots_dico()
{
    // A theme with no words gives an empty list, so the series has no rows.
    liste_images_ = dico_.mots_dictee(theme_).value_or(QStringList());
}

void defile::demarrer()
{
    if (!dico_.ouvert() || !dico_.erreur().isEmpty())
        message_ok(this, message_fichier_indisponible(nom_base_dico),
                   icone_message::avertissement);
    // Known words are cleared, then read only for a chosen pupil. mots_connus_lus_ records the
    // read so the exit arrow writes them back only after a successful read.
    mots_connus_.vider();
    if (etat().eleve_choisi()) {
        const LectureMotsConnus lecture =
            lire_mots_connus(etat().dossier_appli, etat().groupe_courant, etat().eleve_courant);
        mots_connus_lus_ = lecture.lue;
        mots_connus_.ajouter_lues(lecture.entrees);
        if (!lecture.lue)
            message_ok(this, message_erreur_mots_connus(lecture.erreur));
    }
    afficher_voyants();
    regler_vitesse(etat().vitesse_defaut);
    if (partie_.nb_lignes() > 0)
        donner_focus(0);
}

void defile::tirer_mots_dico()
{
    // The seed comes from the clock, so each series draws its indices in a new order.
    semer_hasard_horloge();
    partie_.commencer(lignes_dico(dico_, liste_images_, tirer_indices(static_cast<int>(liste_images_.size()))));
    score_defile->setText(QStringLiteral("0"));
    montrer_lignes();
}

void defile::montrer_lignes()
{
    for (int i = 0; i < nb_lignes_max; ++i) {
        const bool visible = i < partie_.nb_lignes();
        QLineEdit *saisie = Text1.at(i);
        saisie->clear();
        saisie->setReadOnly(false);
        colorer_texte(saisie, Qt::black);
        saisie->setVisible(visible);
        Text2.at(i)->setText(visible ? partie_.ligne(i).article : QString());
        Text2.at(i)->setVisible(visible);
        QLabel *image = icone.at(i);
        QPixmap dessin;
        if (visible)
            dessin.loadFromData(partie_.ligne(i).image);
        image->setPixmap(dessin);
        // Pictures sit at 2470 twips in list mode and 1500 otherwise. A picture that fails to load
        // has an empty size and stays hidden.
        image->setGeometry(QRect(px(mode_liste_ ? 2470 : 1500, haut_ligne(i)), dessin.isNull() ? QSize() : dessin.size()));
        image->setVisible(visible && !dessin.isNull());
        image->raise();
    }
}

void defile::donner_focus(int i)
{
    // The word is said here: the focus event this causes says nothing.
    focus_donne_ = true;
    Text1.at(i)->setFocus(Qt::OtherFocusReason);
    focus_donne_ = false;
    entrer_ligne(i);
}

void defile::entrer_ligne(int i)
{
    if (const std::optional<QString> a_dire = partie_.a_dire_en_entrant(i))
        dire(*a_dire);
}

void defile::cliquer_image(int i)
{
    if (i >= partie_.nb_lignes())
        return;
    // An answered row speaks what the pupil typed, and an open row speaks the expected word.
    dire(partie_.repondue(i) ? Text1.at(i)->text() : partie_.ligne(i).attendu);
    attendre_fin_parole();
}

void defile::montrer_jugement(int i, const PartieDictee::Jugement &j)
{
    QLineEdit *saisie = Text1.at(i);
    saisie->setText(j.texte);
    // A wrong word shows in red; either way the box becomes read-only, so the row cannot be typed
    // again.
    colorer_texte(saisie, j.juste ? QColor(Qt::black) : rouge);
    saisie->setReadOnly(true);
    score_defile->setText(QString::number(partie_.score()));
    if (partie_.de_visible())
        de->show();
}

void defile::touche(int i, QKeyEvent *evenement, bool *consommee)
{
    QLineEdit *saisie = Text1.at(i);
    QChar caractere;
    const int k = evenement->key();
    // Enter maps to '\r' and Backspace to '\b'. Tab, keys with no text and DEL (0x7F) return
    // without setting consommee, so the box handles them as usual.
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        caractere = u'\r';
    else if (k == Qt::Key_Backspace)
        caractere = u'\b';
    else if (k == Qt::Key_Tab || k == Qt::Key_Backtab || evenement->text().isEmpty()
             || evenement->text().at(0) == QChar(0x7F))
        return;   // moves and keys without a character go their usual way
    else
        caractere = evenement->text().at(0);

    const EffetTouche effet = partie_.touche(i, saisie->text(), caractere);
    *consommee = effet != EffetTouche::Acceptee;
    if (effet == EffetTouche::Ignoree)
        return;
    colorer_texte(saisie, Qt::black);
    switch (effet) {
    case EffetTouche::PremiereLettre:
        // The box is replaced by the word's first letter in red, with the caret after it.
        saisie->setText(partie_.premiere_lettre(i));
        colorer_texte(saisie, rouge);
        saisie->end(false);
        break;
    case EffetTouche::Validation:
        if (const auto j = partie_.verifier_mot(i, saisie->text(), mots_connus_)) {
            montrer_jugement(i, *j);
            // A negative suivante means there is no next row to move to.
            if (j->suivante >= 0)
                donner_focus(j->suivante);
        }
        break;
    default:
        break;
    }
}

void defile::focus_change(QWidget *ancien, QWidget *nouveau)
{
    // Only a move to another control of this screen judges the row left:
    // a message box, another window or the screen closing do not.
    if (fermeture_ || !ancien || !nouveau || !isAncestorOf(nouveau))
        return;
    // qobject_cast yields null for a control that is not a line edit, and indexOf then gives -1.
    const int i = static_cast<int>(Text1.indexOf(qobject_cast<QLineEdit *>(ancien)));
    if (i < 0)
        return;
    if (const auto j = partie_.quitter_ligne(i, Text1.at(i)->text(), mots_connus_))
        montrer_jugement(i, *j);
}

bool defile::eventFilter(QObject *objet, QEvent *evenement)
{
    // Any button but the left one on a list's picture opens its editor; the
    // picture itself never sees that press, so its release loads nothing.
    if ((objet == Image9 || objet == Image8) && evenement->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(evenement)->button() != Qt::LeftButton) {
        ouvrir_editeur_liste(objet == Image8);
        return true;
    }
    const int saisie = static_cast<int>(Text1.indexOf(qobject_cast<QLineEdit *>(objet)));
    if (saisie >= 0) {
        switch (evenement->type()) {
        case QEvent::KeyPress: {
            bool consommee = false;
            touche(saisie, static_cast<QKeyEvent *>(evenement), &consommee);
            if (consommee)
                return true;
            break;
        }
        case QEvent::FocusIn: {
            const Qt::FocusReason raison = static_cast<QFocusEvent *>(evenement)->reason();
            // Focus returning with the window or after a popup closes does not speak the word
            // again.
            if (!focus_donne_ && raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
                entrer_ligne(saisie);
            break;
        }
        case QEvent::MouseButtonPress:
            // The first press in any box hides the choice of word source.
            Frame1->hide();
            Label5->hide();
            break;
        default:
            break;
        }
    } else if (evenement->type() == QEvent::MouseButtonRelease) {
        // A picture speaks on release, found by its index in icone.
        const int image = static_cast<int>(icone.indexOf(qobject_cast<QLabel *>(objet)));
        if (image >= 0)
            cliquer_image(image);
    }
    return cadre_exercice::eventFilter(objet, evenement);
}

std::optional<int> defile::note_partie() const
{
    return partie_.note();
}

void defile::nouvelle_partie()
{
    tirer_mots_dico();
}

void defile::de_clique()
{
    // In list mode the dice draws from the loaded list, which records the mark itself. Otherwise
    // it records the mark and draws a new dictionary series.
    if (mode_liste_) {
        de->hide();
        tirer_mots_liste();
    } else {
        montrer_sablier();
        enregistrer_note(note_partie());
        pointeur_normal();
        nouvelle_partie();
        de->hide();
        afficher_voyants();
    }
    if (partie_.nb_lignes() > 0)
        donner_focus(0);
}

QString defile::nom_liste(bool eleve) const
{
    return eleve ? fichier_liste_eleve(etat().eleve_courant, etat().groupe_courant)
                 : fichier_liste_groupe(etat().groupe_courant);
}

void defile::charger_liste(bool eleve)
{
    // While the list editor is open, a click loads no list.
    if (!editeur->isHidden())
        return;
    fichier_liste_courant_ = nom_liste(eleve);
    const LectureFichier lecture = lire_fichier_eleves(etat().dossier_appli, fichier_liste_courant_);
    const QStringList entrees = lecture.texte ? lire_entrees_liste(*lecture.texte) : QStringList();
    // An unreadable file and a file with no entries are treated alike: the dictionary stays the
    // source.
    if (entrees.isEmpty()) {
        // The dictionary stays the source, and the choice shows it.
        Option1->setChecked(true);
        message_ok(this, message_fichier_indisponible(fichier_liste_courant_), icone_message::avertissement,
                   titre_avertissement_liste);
        return;
    }
    Liste_perso_ = entrees;
    // Once a list loads, the dice keeps drawing from it for as long as the screen is open.
    mode_liste_ = true;
    tirer_mots_liste();
    if (partie_.nb_lignes() > 0)
        donner_focus(0);
    Frame1->hide();
    Label5->hide();
}

void defile::tirer_mots_liste()
{
    semer_hasard_horloge();
    Label6->setText(QStringLiteral("Mots du fichier: ") + fichier_liste_courant_);
    Label5->hide();
    // A finished series counts, whether it came from the list or from the
    // dictionary the pupil is leaving.
    montrer_sablier();
    enregistrer_note(note_partie());
    pointeur_normal();
    afficher_voyants();
    partie_.commencer(lignes_liste(Liste_perso_, tirer_indices(static_cast<int>(Liste_perso_.size()))));
    score_defile->setText(QStringLiteral("0"));
    de->hide();
    montrer_lignes();
}

void defile::ouvrir_editeur_liste(bool eleve)
{
    Frame1->hide();
    fichier_liste_courant_ = nom_liste(eleve);
    editeur->ouvrir(fichier_liste_courant_, eleve);
}

void defile::aide_listes()
{
    message_ok(this, texte_aide_listes());
}

void defile::fleche_cliquee()
{
    montrer_sablier();
    // The mark and known words are stored only for a chosen pupil with a complete series. Known
    // words are written back only if they were read at start.
    if (etat().eleve_choisi() && partie_.complete()) {
        enregistrer_note(note_partie());
        if (mots_connus_lus_) {
            const QString erreur = stocker_mots(etat().dossier_appli, etat().groupe_courant,
                                                etat().eleve_courant, mots_connus_.entrees());
            if (!erreur.isEmpty())
                message_ok(this, message_erreur_mots_connus(erreur));
        }
        mots_connus_.vider();
    }
    // fermeture_ is set before close so focus_change ignores the focus moves that closing causes.
    fermeture_ = true;
    close();
    pointeur_normal();
}

void ouvrir_defile(EtatSorbel &etat, const TexteExercice &, QWidget *page)
{
    // No screen opens the theme chooser: the dictation draws from no theme.
    auto *ecran = new defile(etat, QString(), page);
    // A refused dictionary is reported over the page before the screen appears.
    if (!ecran->refus_dico().isEmpty())
        message_ok(page, ecran->refus_dico(), icone_message::avertissement);
    montrer_exercice(ecran);
    // The pupil types at once: the screen takes the keyboard.
    ecran->activateWindow();
    // demarrer runs after activation so that the first row's box can take the focus and speak its
    // word.
    ecran->demarrer();
}
