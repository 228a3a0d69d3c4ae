/*
 * Exercise screen where the pupil rebuilds a word from its syllables, built on ecran_rangement.
 * preparer_partie reads syllabes.txt and opens the SeanceSyllabes on its lines, and each new game
 * draws a word from it. disposer_syllabes then lays out the labels and slots through the syllable
 * helpers and stretches the lorry under the slots. A hidden editor frame shows the list file. It
 * is opened by a non-left press on "?" and written only after the password. Closing it, or leaving
 * the screen, asks first if the box was changed.
 */
#include "mot_mel.h"

#include "exercices/apparence_etiquette.h"
#include "liste_syllabes.h"
#include "noyau/etat_sorbel.h"
#include "ui/controles_places.h"
#include "ui/noms_controles.h"
#include "ui/motpasse.h"
#include "parole/parole.h"
#include "texte/fichier_indisponible.h"
#include "ui/bouton_image.h"
#include "ui/dessins.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/pointeur.h"
#include "ui/polices.h"
#include "ui/sortie.h"
#include "ui/zone_texte.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const QColor jaune_clair = couleur_vb(0x0080FFFF);
const QColor vert_panneau = couleur_vb(0x00ADFFAD);

// Every warning on this screen is an OK box with the warning icon and the title "!".
void avertir(QWidget *parent, const QString &texte)
{
    message_ok(parent, texte, icone_message::avertissement, QStringLiteral("!"));
}

} // namespace

mot_mel::mot_mel(EtatSorbel &etat, QWidget *parent)
    : ecran_rangement(etat, 6, rangement_syllabes,
                      {Qt::white, false, QStringLiteral("clique pour prendre le mot"), Qt::white,
                       QStringLiteral("clique pour entendre le mot"), jaune_clair},
                      parent)
{
    Image3 = nouveau_dessin(fond(), QStringLiteral("mots_decor"), 540, 360, 4095, 2370);
    // Lowered in this order, the area picture ends lowest with the decor just above it, both under
    // what follows.
    Image3->lower();
    image_aire()->lower();

    Allure chargement;
    chargement.cadre = true;
    // The load's width is set again by disposer_syllabes for each word.
    Label1 = ::nouvelle_etiquette(fond(), QString(), px_rect(gauche_chargement, 3300, 3360, 1200), chargement);
    appliquer_apparence(Label1, {jaune_clair, Qt::black, true});
    camion = nouveau_dessin(fond(), QStringLiteral("mots_camion"), 3675, 3495, 2025, 1560);

    Image5 = new bouton_image(fond(), QStringLiteral("mots_syllabes"), QStringLiteral("écouter les syllabes"), 30);
    Image5->placer(570, 4485, 1155, 570);
    Image7 = new bouton_image(fond(), QStringLiteral("mots_ecouter_mot"), QStringLiteral("écouter le mot"), 0);
    Image7->placer(795, 4200, 345, 330);
    Image7->regler_saut(5, 50);
    connect(Image5, &bouton_image::clique, this, &mot_mel::entendre_syllabes);
    connect(Image7, &bouton_image::clique, this, &mot_mel::entendre_mot);
    sound->placer(8235, 1545, 480, 480);

    Command1 = new QPushButton(QStringLiteral("?"), fond());
    Command1->setGeometry(px_rect(690, 150, 315, 300));
    // The filter catches non-left presses on "?" to open the editor; a left click reaches aide.
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &mot_mel::aide);
    construire_editeur();

    reglages_cadre r;
    r.nom_centre = true;
    r.saut_sound = {100, 100};
    r.figures_creees = QRect(675, 5325, 885, 1515);
    regler_cadre(r);
    nommer({{Label1, "Label1"}, {camion, "camion"}, {Image3, "Image3"}, {Image5, "Image5"}, {Image7, "Image7"},
            {Command1, "Command1"}});
    ouvrir_exercice(vert_panneau);
}

void mot_mel::preparer_partie()
{
    // Read at each opening: a list saved by the editor is used from the next one.
    const liste_syllabes liste = lire_syllabes(chemin_liste());
    // An unreadable file only warns. The session still opens, with the empty list.
    if (liste.illisible)
        avertir(this, message_fichier_indisponible(nom_liste_syllabes));
    seance_.ouvrir(liste.lignes);
    seance_.tirer();
    disposer_syllabes();
}

void mot_mel::construire_editeur()
{
    // The frame covers most of the screen and stays hidden until ouvrir_editeur.
    edit_zone = new QFrame(fond());
    edit_zone->setGeometry(px_rect(600, 945, 8715, 5865));
    edit_zone->setAutoFillBackground(true);
    QPalette p = edit_zone->palette();
    p.setColor(QPalette::Window, vert_panneau);
    edit_zone->setPalette(p);

    Allure aide;   // the editor's notes
    aide.police = police(police_comic, 8.25);
    aide.retour_ligne = true;
    // The heading runs from the box's left edge over the free top of the
    // frame, above the save button: on one line, the file's name shown.
    QLabel *Label5 = ::nouvelle_etiquette(
        edit_zone, QStringLiteral("voici les mots qui sont actuellement dans le fichier <syllabes.txt>"),
        px_rect(315, 45, 8085, 405), aide);
    edit_liste = new zone_texte(edit_zone);
    edit_liste->setGeometry(px_rect(315, 465, 3990, 3420));
    edit_liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No wrapping, so each word shows on one line as in the file.
    edit_liste->setLineWrapMode(QPlainTextEdit::NoWrap);

    sauver_liste = new QPushButton(edit_zone);
    sauver_liste->setGeometry(px_rect(5010, 450, 3360, 630));
    // A push button cannot wrap its caption: a label inside it does.
    QLabel *legende = ::nouvelle_etiquette(sauver_liste, QStringLiteral("remplacer le contenu du fichier par la liste affichée"),
                                    sauver_liste->rect().adjusted(6, 2, -6, -2), aide);
    legende->setAlignment(Qt::AlignCenter);
    // The caption lets clicks through to the button underneath.
    legende->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette ps = sauver_liste->palette();
    ps.setColor(QPalette::Button, couleur_vb(0x008080FF));
    sauver_liste->setPalette(ps);
    ::nouvelle_etiquette(edit_zone,
                  QStringLiteral("Tant que vous ne sauvez pas la liste affichée, le fichier <syllabes.txt>, n'est pas modifié!"),
                  px_rect(5010, 1260, 3360, 600), aide);
    ::nouvelle_etiquette(edit_zone,
                  QStringLiteral("Il faut respecter la structure de base du fichier:  1 mot par ligne, tapé en séparant les "
                                 "syllabes avec un slash (/)! Minimum 8 mots, maximum 100!"),
                  px_rect(5010, 2040, 3360, 1100), aide);
    Command5 = new QPushButton(QStringLiteral("vider la liste affichée"), edit_zone);
    Command5->setGeometry(px_rect(315, 3975, 2235, 390));
    ::nouvelle_etiquette(edit_zone, QStringLiteral("pour sortir sans modification  --- >"), px_rect(5010, 4020, 2850, 300), aide);
    Image8 = new bouton_image(edit_zone, QStringLiteral("mots_fermer"), QString(), 30);
    Image8->placer(7935, 3930, 480, 480);
    nommer({{edit_zone, "edit_zone"}, {Label5, "Label5"}, {edit_liste, "edit_liste"}, {sauver_liste, "sauver_liste"},
            {Command5, "Command5"}, {Image8, "Image8"}});

    connect(sauver_liste, &QPushButton::clicked, this, &mot_mel::sauver);
    // Emptying touches only the box; the file is left as it is.
    connect(Command5, &QPushButton::clicked, edit_liste, &zone_texte::clear);
    // The close picture hides the frame directly, without fermer_editeur's question about unsaved
    // changes.
    connect(Image8, &bouton_image::clique, edit_zone, &QWidget::hide);
    // Escape leaves the editor without writing the list, once the teacher
    // dropped what was typed.
    donner_retour(*edit_zone, [this] { fermer_editeur(); });
    edit_zone->hide();
}

QString mot_mel::chemin_liste() const
{
    return etat().chemin(nom_liste_syllabes);
}

void mot_mel::disposer_syllabes()
{
    // The lorry is placed from the left edge of the slot row, and its load is resized to match.
    const rangee cases = montrer_elements();
    const place_camion c = placer_camion(cases.suite.x());
    Label1->resize(px_taille(c.largeur_chargement, 1200));
    camion->move(px(c.gauche_cabine, 3495));
    // The cab is raised, then every label, so the syllables stay above the lorry.
    camion->raise();
    for (etiquette_mot *t : triee)
        t->raise();
}

rangee mot_mel::disposer_etiquettes(const QStringList &legendes) const
{
    return disposer_etiquettes_syllabes(legendes, mesure_etiquette());
}

rangee mot_mel::disposer_cases(const QStringList &legendes) const
{
    return disposer_cases_syllabes(legendes, mesure_case());
}

rangee mot_mel::replacer_cases(const QStringList &legendes, double taille) const
{
    return replacer_cases_syllabes(legendes, taille, mesure_case());
}

void mot_mel::clic_etiquette(int i)
{
    // Clicks are ignored while the editor covers the screen or once the label is gone.
    if (edit_zone->isVisible() || !partie().etiquette_visible(i))
        return;
    // Said over what is being said: no stop.
    dire(seance_.syllabe_dite(i));
    porter(i);
}

// Unlike a syllable click, a press on a slot first cuts off the speech under way.
void mot_mel::appui_case(int)
{
    arreter_parole();
    dire(seance_.mot_entier());
}

void mot_mel::entendre_mot()
{
    dire(seance_.mot_entier());
}

void mot_mel::entendre_syllabes()
{
    const QList<syllabe_entendue> suite = seance_.syllabes_a_dire();
    if (suite.isEmpty())
        return;
    montrer_sablier();
    // Each syllable is lit blue and repainted at once, because the loop waits for the speech to
    // end before setting it back to white.
    for (const syllabe_entendue &s : suite) {
        etiquette_mot *l = etiquette1.at(s.etiquette);
        appliquer_apparence(l, {couleur_vb(0x0000FFFF), Qt::black, false});
        l->repaint();
        dire(s.texte);
        attendre_fin_parole();
        appliquer_apparence(l, {Qt::white, Qt::black, false});
    }
    pointeur_normal();
}

void mot_mel::fin_de_partie()
{
    // The end outcome is computed for the current pupil. When it grants the die, the die,
    // hourglass and sound button are shown before the message.
    const SeanceSyllabes::Fin fin = seance_.fin(etat().eleve_courant);
    if (fin.de) {
        de->show();
        montrer_sablier();
        sound->show();
    }
    message_fin(fin.texte, vitesse_moyenne);
    pointeur_normal();
}

void mot_mel::nouvelle_partie()
{
    cacher_bonus();
    // A new word is drawn from the session opened by preparer_partie; the file is not read again.
    seance_.tirer();
    disposer_syllabes();
}

void mot_mel::aide()
{
    message_ok(this, aide_syllabes());
}

void mot_mel::ouvrir_editeur()
{
    edit_zone->show();
    edit_zone->raise();
    const std::optional<QString> texte = lire_liste_a_editer(chemin_liste());
    edit_liste->setPlainText(texte.value_or(QString()));
    // Taken back from the box rather than from the file, so fermer_editeur compares text in the
    // box's own form.
    liste_lue_ = edit_liste->toPlainText();
    if (!texte)
        avertir(this, message_fichier_indisponible(nom_liste_syllabes));
}

void mot_mel::sauver()
{
    const QString texte = edit_liste->toPlainText();
    // An empty box is silently not saved, so the file can never be emptied from here.
    if (texte.isEmpty())
        return;
    if (!demander_mot_de_passe(etat(), this)) {
        message_mot_de_passe_incorrect(this);
        return;
    }
    // Written whole then renamed: a failed write leaves the old list, and the editor keeps the text.
    if (!enregistrer_liste_syllabes(chemin_liste(), texte)) {
        avertir(this, message_liste_non_enregistree());
        return;
    }
    // The editor hides only after a successful write.
    edit_zone->hide();
}

bool mot_mel::fermer_editeur()
{
    // The question is asked only for an open editor whose text differs from what it showed. If the
    // teacher keeps the text, the editor stays open and false is returned.
    if (edit_zone->isVisible() && edit_liste->toPlainText() != liste_lue_
        && garder_avant_de_sortir(this, QStringLiteral("La liste affichée a été modifiée, mais elle n'a pas été "
                                                       "enregistrée dans le fichier <syllabes.txt>.")))
        return false;
    edit_zone->hide();
    return true;
}

bool mot_mel::sortie_acceptee()
{
    // Leaving the screen is refused while the teacher keeps unsaved editor text.
    return fermer_editeur();
}

bool mot_mel::eventFilter(QObject *objet, QEvent *evenement)
{
    // Any non-left press on "?" opens the editor and is consumed, so the help does not follow.
    if (objet == Command1 && evenement->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(evenement)->button() != Qt::LeftButton) {
        ouvrir_editeur();
        return true;
    }
    return ecran_rangement::eventFilter(objet, evenement);
}

void ouvrir_mot_mel(EtatSorbel &etat, const TexteExercice &, QWidget *page)
{
    montrer_exercice(new mot_mel(etat, page));
}
