// The writing workshop from start to quit on a copy of the demo application
// folder, with the speech kit writing WAV files: splash, OK, the chooser opening
// by itself, a demo book chosen, its pages read by the arrows and by number, a
// pressed word spoken with the sounding click on, a page word carried to the
// search picture, the help, quit with Yes. And the pupil's text composed from
// typed words, a page word, a picture and a found word, listened to word by
// word, beside the teacher's lists edited behind the password.

#include "application_essai.h"
#include "controles_essai.h"
#include "fichier_essai.h"
#include "analyse_son.h"
#include "appli_demo.h"
#include "repondeur.h"

#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "noyau/panneau_voix.h"
#include "noyau/selec_corpus.h"
#include "outils/edit_listes.h"
#include "outils/panneau_outils.h"
#include "parole/parole.h"
#include "son/fichier_wav.h"
#include "texte_eleve/panneau_texte_eleve.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "ui/fenetre_aide.h"
#include "ui/intro.h"
#include "ui/porteur_mot.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

namespace {

// A spot of the green panel outside every word of the pupil's text.
void cliquer_panneau_vide(gravon::Form1 *f)
{
    QWidget *panneau = controle(f, "Panel3D2");
    QTest::mouseClick(panneau, Qt::LeftButton, {}, QPoint(panneau->width() / 2, panneau->height() - 12));
}

} // namespace

class TestGravonBoutEnBout : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    QString sortie_parole;

    // Start-up, OK, and the chooser that opens by itself answered with `titre`.
    std::unique_ptr<Gravon> demarrer_sur(const QString &titre)
    {
        auto gravon = demarrer_gravon(dossier.path());
        QTest::mouseClick(controle<QPushButton>(gravon->splash.get(), "Command3D1"), Qt::LeftButton);
        gravon::Form1 *f = gravon->ecran.get();
        selec_corpus *choix = f->chooser();
        if (!QTest::qWaitForWindowExposed(f) || !QTest::qWaitFor([&] { return choix->isVisible(); }))
            return {};
        auto *livres = controle<QListWidget>(choix, "List1");
        if (livres->findItems(titre, Qt::MatchExactly).size() != 1)
            return {};
        cliquer_element(livres, titre);
        return gravon;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        copier_dossier(QStringLiteral(DOSSIER_APPLI_DEMO), dossier.path());
        QVERIFY(QFile::exists(dossier.filePath(QStringLiteral("ouvrane.hlp"))));
        sortie_parole = parole_en_fichiers(dossier.path());
        QVERIFY(!sortie_parole.isEmpty());
    }

    void le_texte_de_l_eleve_et_les_outils()
    {
        const auto gravon = demarrer_sur(QStringLiteral("Pompon le chat"));
        QVERIFY(gravon);
        gravon::Form1 *f = gravon->ecran.get();
        auto *etiquette1 = controle<etiquettes_mots>(f, "etiquette1");
        auto *porteur = controle<PorteurMot>(f, "porteur");
        auto *ecrire = controle<QLineEdit>(f, "ecrire");
        QVERIFY(!f->chooser()->isVisible());
        panneau_texte_eleve *texte = controle<panneau_texte_eleve>(f, "texte_de_l_eleve");
        panneau_outils *outils = controle<panneau_outils>(f, "SSPanel1");
        QVERIFY(texte && outils);
        QCOMPARE(controle<QLabel>(outils, "th")->text(), QStringLiteral("animaux"));
        const QString B = legende_blanche;

        // An arrow moves the themes grid's selection, which names the theme and
        // lists nothing new; typed keys go to the writing zone.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto *themes = controle<QTableWidget>(outils, "liste_theme");
        auto *List1 = controle<QListWidget>(outils, "List1");
        const QStringList animaux = elements(List1);
        themes->setFocus();
        QTest::keyClick(themes, Qt::Key_Down);
        QCOMPARE(controle<QLabel>(outils, "th")->text(), QStringLiteral("  ferme"));
        QCOMPARE(elements(List1), animaux);

        // Two words typed with Enter, a page word carried in front of the first.
        QTest::keyClicks(ecrire, QStringLiteral("chat"));
        QTest::keyClick(ecrire, Qt::Key_Return);
        QTest::keyClicks(ecrire, QStringLiteral("dort"));
        QTest::keyClick(ecrire, Qt::Key_Return);
        QCOMPARE(texte->texte().legendes(), (QStringList{B, " chat ", " dort "}));
        const int pompon = int(etiquette1->legendes().indexOf(QStringLiteral(" Pompon ")));
        QVERIFY(pompon >= 0);
        QTest::mouseClick(etiquette1->etiquette(pompon), Qt::LeftButton, {}, {4, 4});
        QVERIFY(porteur->porte());
        QTest::mouseClick(controle<etiquettes_mots>(f, "etiquette2")->etiquette(1), Qt::LeftButton, {}, {4, 4});
        QVERIFY(!porteur->porte());
        QCOMPARE(texte->texte().legendes(), (QStringList{B, " Pompon ", " chat ", " dort "}));

        // Listened to word by word: one utterance a word, in the text's order.
        QTest::mouseClick(controle<QLabel>(f, "Picture6"), Qt::LeftButton, {}, {4, 4});
        QVERIFY(texte->lecture_mot_a_mot());
        const int avant = int(fichiers_wav(sortie_parole).size());
        QTest::mouseClick(controle<bouton_image>(f, "Command3d8"), Qt::LeftButton, {}, {4, 4});
        attendre_fin_parole();
        QVERIFY(controle<bouton_image>(f, "Command3d8")->isEnabled());
        const QStringList apres = fichiers_wav(sortie_parole).mid(avant);
        QVERIFY(apres.size() <= 4);
        QList<double> durees;
        for (const QString &fichier : apres) {
            const auto son = lire_fichier_wav(fichier);
            QVERIFY(son);
            if (niveau_efficace(*son) > 300)
                durees << son->duree_secondes();
        }
        QCOMPARE(durees.size(), 3);
        QTest::mouseClick(controle<QLabel>(f, "Picture6"), Qt::LeftButton, {}, {4, 4});

        // A theme picture, "images", a picture put into the text.
        QTest::mouseClick(themes->viewport(), Qt::LeftButton, {}, themes->visualRect(themes->model()->index(1, 1)).center());
        QCOMPARE(controle<QLabel>(outils, "th")->text(), QStringLiteral("  animaux"));
        QTest::mouseClick(controle<QRadioButton>(outils, "Option3d1"), Qt::LeftButton, {}, {4, 4});
        auto *images = controle<QTableWidget>(outils, "fenetre_icones");
        QVERIFY(images->isVisible());
        const QString cellule = images->item(1, 1)->data(Qt::UserRole).toString().trimmed();
        QVERIFY(!cellule.isEmpty());
        QTest::mouseClick(images->viewport(), Qt::LeftButton, {}, images->visualRect(images->model()->index(1, 1)).center());
        QVERIFY(porteur->porte());
        QCOMPARE(ecrire->text(), u' ' + cellule + u' ');
        cliquer_panneau_vide(f);
        QVERIFY(!porteur->porte());
        QCOMPARE(texte->texte().legendes().last(), u' ' + cellule + u' ');

        // "ch", binoculars, "commence par", a word clicked: its article in the
        // writing zone; put into the text, the article stays.
        ecrire->clear();
        QTest::keyClicks(ecrire, QStringLiteral("ch"));
        QTest::mouseClick(controle<QWidget>(controle(f, "barre_b"), "jumelle"), Qt::LeftButton, {}, {4, 4});
        auto *commence_par = controle<QPushButton>(controle(f, "barre_b"), "commence_par");
        QVERIFY(commence_par->isVisible());
        QTest::mouseClick(commence_par, Qt::LeftButton);
        QVERIFY(!commence_par->isVisible());
        const int chat = int(elements(List1).indexOf(QStringLiteral(" chat ")));
        QVERIFY(chat >= 0);
        QVERIFY(elements(List1).contains(QStringLiteral(" chenille ")));
        cliquer_element(List1, chat);
        QVERIFY(porteur->porte());
        QCOMPARE(ecrire->text(), QStringLiteral("le"));
        cliquer_panneau_vide(f);
        QCOMPARE(texte->texte().legendes().last(), QStringLiteral(" chat "));
        QCOMPARE(ecrire->text(), QStringLiteral("le"));

        // Words taken out of the pupil's text travel as their own caption, not
        // as the word that moved into their place: "chat" dropped on the themes
        // grid shows its theme, "Pompon" dropped on the search picture is searched.
        QCOMPARE(texte->texte().legendes().mid(1, 3), (QStringList{" Pompon ", " chat ", " dort "}));
        QTest::mouseClick(controle<etiquettes_mots>(f, "etiquette2")->etiquette(2), Qt::LeftButton, {}, {4, 4});
        QVERIFY(porteur->porte());
        QTest::mouseClick(themes->viewport(), Qt::LeftButton, {}, themes->viewport()->rect().center());
        QVERIFY(!porteur->porte());
        QCOMPARE(controle<QLabel>(outils, "th")->text(), QStringLiteral("  animaux"));
        QTest::mouseClick(controle<etiquettes_mots>(f, "etiquette2")->etiquette(1), Qt::LeftButton, {}, {4, 4});
        QTest::mouseClick(controle<bouton_image>(f, "Image5"), Qt::LeftButton, {}, {6, 6});
        QCOMPARE(gravon->etat.mot_cherche.value_or(QString()), QStringLiteral("POMPON"));
        QCOMPARE(texte->texte().legendes().mid(1, 1), QStringList{" dort "});

        // The binoculars again; a move over the pupil's text hides the searches.
        QTest::mouseClick(controle<QWidget>(controle(f, "barre_b"), "jumelle"), Qt::LeftButton, {}, {4, 4});
        QVERIFY(commence_par->isVisible());
        QWidget *panneau = controle(f, "Panel3D2");
        QTest::mouseMove(panneau, QPoint(panneau->width() / 2, panneau->height() - 20));
        QTRY_VERIFY(!commence_par->isVisible());

        // The teacher's lists: a right press, the password, a heading and two words.
        {
            repondeur r;
            r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
            r.actions.push_back([](QWidget *w) {
                auto *e = qobject_cast<edit_listes *>(w);
                QVERIFY(e);
                auto *nom_outil = controle<QLineEdit>(e, "nom_outil");
                QTest::mouseClick(nom_outil, Qt::LeftButton);
                QTest::keyClicks(nom_outil, QStringLiteral("fleurs"));
                QTest::mouseClick(controle<QPushButton>(e, "ajout_outils"), Qt::LeftButton);
                auto *intitules = controle<QListWidget>(e, "Liste_outils");
                cliquer_element(intitules, intitules->count() - 1);
                auto *mot = controle<QLineEdit>(e, "mot");
                for (const QString &m : {QStringLiteral("rose"), QStringLiteral("pâquerette")}) {
                    mot->setText(m);  // the test's keyboard has no "â"
                    QTest::keyClick(mot, Qt::Key_Return);
                }
                QTest::mouseClick(controle<QPushButton>(e, "Command1"), Qt::LeftButton);
            });
            auto *bouton_listes = controle<QWidget>(outils, "outils");
            QTest::mousePress(bouton_listes, Qt::RightButton, {}, {4, 4});
            QTest::mouseRelease(bouton_listes, Qt::RightButton, {}, {4, 4});
            QCOMPARE(r.titres_fenetres, (QStringList{"motpasse", "edit_listes"}));
            QVERIFY(r.messages.isEmpty());
        }
        QTest::mouseClick(controle<QWidget>(outils, "outils"), Qt::LeftButton, {}, {4, 4});
        auto *intitules = controle<QListWidget>(outils, "Liste_outils");
        QVERIFY(intitules->isVisible());
        QCOMPARE(intitules->item(intitules->count() - 1)->text(), QStringLiteral(" fleurs"));
        cliquer_element(intitules, intitules->count() - 1);
        QCOMPARE(elements(List1), (QStringList{" rose", " pâquerette"}));
        const QString fichier = QStringLiteral("liste%1.txt").arg(intitules->count());
        QCOMPARE(contenu_fichier(dossier.filePath(fichier)), QByteArray("rose\r\np\xE2querette\r\n\r\n"));
        QVERIFY(contenu_fichier(dossier.filePath(QStringLiteral("outils.txt"))).endsWith("\r\nfleurs\r\n\r\n\r\n"));
    }

    void de_l_accueil_a_la_sortie()
    {
        const auto gravon = demarrer_gravon(dossier.path());
        intro *splash = gravon->splash.get();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QVERIFY(controle<QLabel>(splash, "Label4")->text().startsWith(QStringLiteral("version ")));
        gravon::Form1 *f = gravon->ecran.get();
        auto *etiquette1 = controle<etiquettes_mots>(f, "etiquette1");
        auto *porteur = controle<PorteurMot>(f, "porteur");
        auto *Command3d9 = controle<QLabel>(f, "Command3d9");
        selec_corpus *choix = f->chooser();
        QCOMPARE(gravon->etat.parole_absente, 0);

        // OK: the main screen, then the chooser by itself, its close button disabled.
        QTest::mouseClick(controle<QPushButton>(splash, "Command3D1"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(QTest::qWaitFor([&] { return choix->isVisible(); }));
        QVERIFY(!controle<bouton_image>(choix, "Command1")->isEnabled());
        auto *livres = controle<QListWidget>(choix, "List1");
        QCOMPARE(livres->findItems(QStringLiteral("Pompon le chat"), Qt::MatchExactly).size(), 1);
        cliquer_element(livres, QStringLiteral("Pompon le chat"));
        QVERIFY(!choix->isVisible());
        QCOMPARE(controle<QLabel>(f, "nom_livre")->text(), QStringLiteral("Pompon le chat"));
        QCOMPARE(controle<QToolButton>(f, "Command3")->text(), QStringLiteral("Pompon le "));
        QCOMPARE(Command3d9->text(), QStringLiteral("1/5"));

        // The labels beside the picture.
        auto labels_a_gauche_de_l_image = [f, etiquette1] {
            if (controle<QLabel>(f, "Image1")->pixmap().isNull() || etiquette1->nombre() == 0)
                return false;
            for (int i = 0; i < etiquette1->nombre(); ++i) {
                const QWidget *e = etiquette1->etiquette(i);
                if (!e->isVisible() || e->mapTo(f, QPoint(0, 0)).x() >= controle<QLabel>(f, "Image1")->x())
                    return false;
            }
            return true;
        };
        QVERIFY(labels_a_gauche_de_l_image());
        QVERIFY(etiquette1->legendes().contains(QStringLiteral(" Pompon ")));

        // Next page, then page 1 by number.
        QTest::mousePress(controle<bouton_image>(f, "Command3d4"), Qt::LeftButton, {}, {4, 4});
        QTest::mouseRelease(controle<bouton_image>(f, "Command3d4"), Qt::LeftButton, {}, {4, 4});
        QCOMPARE(Command3d9->text(), QStringLiteral("2/5"));
        QVERIFY(etiquette1->legendes().contains(QStringLiteral(" jardin ")));
        {
            repondeur r;
            r.actions.push_back(repondeur::saisir(QStringLiteral("1")));
            QTest::mouseClick(Command3d9, Qt::LeftButton, {}, {4, 4});
            QTRY_COMPARE(Command3d9->text(), QStringLiteral("1/5"));
        }
        QVERIFY(labels_a_gauche_de_l_image());

        // The sounding click on: a pressed word is spoken.
        QTest::mouseClick(controle<QPushButton>(controle<panneau_voix>(f, "Frame2"), "Command1"), Qt::LeftButton);
        QTest::mouseClick(controle<bouton_image>(controle<panneau_voix>(f, "Frame2"), "image3"), Qt::LeftButton, {}, {4, 4});
        QVERIFY(gravon->etat.clic_sonore);
        const int indice = int(etiquette1->legendes().indexOf(QStringLiteral(" Pompon ")));
        QVERIFY(indice >= 0);
        const int avant = int(fichiers_wav(sortie_parole).size());
        etiquette_mot *mot = etiquette1->etiquette(indice);
        QTest::mousePress(mot, Qt::LeftButton, {}, {4, 4});
        QVERIFY(mot->autoFillBackground());  // pressed
        QTest::mouseRelease(mot, Qt::LeftButton, {}, QPoint(mot->width() + 40, 4));  // released away: no carrying
        attendre_fin_parole();
        const QStringList apres = fichiers_wav(sortie_parole);
        QCOMPARE(int(apres.size()), avant + 1);
        const auto son = lire_fichier_wav(apres.last());
        QVERIFY(son);
        QVERIFY(son->duree_secondes() > 0.15);
        QVERIFY(niveau_efficace(*son) > 300);

        // A word of page 2 carried to the search picture: the other page holding it.
        f->page_suivante();
        const int oiseau = int(etiquette1->legendes().indexOf(QStringLiteral(" oiseau ")));
        QVERIFY(oiseau >= 0);
        QTest::mouseClick(etiquette1->etiquette(oiseau), Qt::LeftButton, {}, {4, 4});
        QVERIFY(porteur->porte());
        QTest::mouseClick(controle<bouton_image>(f, "Image5"), Qt::LeftButton, {}, {6, 6});
        QVERIFY(!porteur->porte());
        QCOMPARE(gravon->etat.mot_cherche.value_or(QString()), QStringLiteral("OISEAU"));
        QCOMPARE(Command3d9->text(), QStringLiteral("3/5"));
        bool surlignee = false;
        for (int i = 0; i < etiquette1->nombre(); ++i)
            surlignee = surlignee || etiquette1->etiquette(i)->autoFillBackground();
        QVERIFY(surlignee);
        // A click goes on to the next page holding it.
        QTest::mouseClick(controle<bouton_image>(f, "Image5"), Qt::LeftButton, {}, {6, 6});
        QCOMPARE(Command3d9->text(), QStringLiteral("2/5"));

        // The help, from the demo folder's guide, on its contents.
        QTest::mouseClick(controle<bouton_image>(f, "Image10"), Qt::LeftButton, {}, {4, 4});
        QVERIFY(f->aide() && f->aide()->isVisible());
        QVERIFY(controle<QTextBrowser>(f->aide(), "texte")->toPlainText().contains(QStringLiteral("Sommaire")));
        QVERIFY(controle<QTextBrowser>(f->aide(), "texte")->toHtml().contains(QStringLiteral("#recherche")));

        // Quit with Yes: speech closed, every event loop ends.
        repondeur r;
        QEventLoop boucle;
        QTimer::singleShot(0, [f] { QTest::mouseClick(controle<bouton_image>(f, "Command3d2"), Qt::LeftButton, {}, {4, 4}); });
        QTimer garde;
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, &boucle, [&] { boucle.exit(1); });
        garde.start(20000);
        QCOMPARE(boucle.exec(), 0);
        QCOMPARE(r.messages, QStringList{QStringLiteral("Voulez-vous vraiment quitter?")});
        QVERIFY(etat_parole() < 1);
    }
};

QUOBREL_TEST_ECRAN(TestGravonBoutEnBout)
#include "test_gravon_bout_en_bout.moc"
