// The pupil's text on a small host that lends it a panel, a bar, a writing zone
// and a word carrier, as the writing workshop does: typing, carrying, the
// trash, listening through a recording channel, printing to PDF, a text longer
// than the panel.

#include "application_essai.h"
#include "controles_essai.h"
#include "impression_essai.h"
#include "parole_enregistree.h"
#include "repondeur.h"

#include "parole/parole.h"
#include "texte_eleve/panneau_texte_eleve.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/porteur_mot.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

const QString B = legende_blanche;

QColor fond(const QWidget *w, QPalette::ColorRole role = QPalette::Window)
{
    return w->palette().color(role);
}

// A recording channel that looks at the screen each time a text is handed to it.
struct parole_espionne : parole_enregistree {
    std::function<void()> a_chaque_mot;
    void dire(const QString &t) override
    {
        parole_enregistree::dire(t);
        a_chaque_mot();
    }
};

} // namespace

class TestPanneauTexteEleve : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> ecran;
    QWidget *panneau = nullptr;
    QWidget *barre = nullptr;
    QLineEdit *ecrire = nullptr;
    QLabel *mot_page = nullptr;      // a word of the page view
    QLabel *liste = nullptr;         // a word list: carries what it sets
    std::unique_ptr<PorteurMot> porteur;
    std::unique_ptr<panneau_texte_eleve> texte;
    bool sans_parole = false;
    QTemporaryDir sortie;
    QString pdf;
    std::optional<QFont> police_choisie;

    QStringList legendes() const { return controle<etiquettes_mots>(ecran.get(), "etiquette2")->legendes(); }
    QLabel *etiquette(int i) const { return controle<etiquettes_mots>(ecran.get(), "etiquette2")->etiquette(i); }

    // A word carried from elsewhere and put down on `cible`.
    void deposer(QWidget *source, QWidget *cible)
    {
        porteur->porter(source, {});
        QTest::mouseClick(cible, Qt::LeftButton);
    }
    void taper(const QString &mot)
    {
        QTest::keyClicks(ecrire, mot);
        QTest::keyClick(ecrire, Qt::Key_Return);
    }

private slots:
    void init()
    {
        ecran = std::make_unique<QWidget>();
        ecran->resize(760, 330);
        panneau = new QWidget(ecran.get());
        panneau->setGeometry(px_rect(0, 0, 6765, 3540));
        barre = new QWidget(ecran.get());
        barre->setGeometry(px_rect(0, 3600, 6765, 810));
        ecrire = new QLineEdit(barre);
        ecrire->setGeometry(px_rect(1335, 210, 2655, 375));
        mot_page = new QLabel(QStringLiteral(" chien "), ecran.get());
        mot_page->setGeometry(480, 10, 80, 30);
        liste = new QLabel(QStringLiteral("ignoré"), ecran.get());
        liste->setGeometry(480, 60, 80, 30);
        liste->setProperty("mot_porte", QStringLiteral(" lion "));
        porteur = std::make_unique<PorteurMot>();
        sans_parole = false;
        pdf = sortie.filePath(QStringLiteral("texte.pdf"));
        QFile::remove(pdf);
        police_choisie = QFont(QStringLiteral("Arial"), 14);
        hote_texte_eleve hote{*panneau, *barre, *ecrire, *porteur, {}};
        hote.parole_absente = [this] { return sans_parole; };
        hote.police = [this](QWidget *) { return police_choisie; };
        hote.imprimante = [this](QWidget *) { return imprimante_pdf(pdf); };
        texte = std::make_unique<panneau_texte_eleve>(hote);
        // The host's drop handler, as a screen routes its carrier's drops.
        connect(porteur.get(), &PorteurMot::depose, texte.get(),
                [this](QWidget *source, QWidget *cible) { texte->deposer(source, cible); });
        ecran->show();
        QVERIFY(QTest::qWaitForWindowExposed(ecran.get()));
    }

    void cleanup()
    {
        texte.reset();
        porteur.reset();
        ecran.reset();
    }

    void la_zone_fait_des_etiquettes()
    {
        QCOMPARE(legendes(), QStringList{B});
        QCOMPARE(etiquette(0)->pos(), px(105, 105));
        QTest::keyClicks(ecrire, QStringLiteral("le chat"));
        QCOMPARE(ecrire->text(), QStringLiteral("lechat"));   // no space reaches the zone
        QTest::keyClick(ecrire, Qt::Key_Return);
        QCOMPARE(legendes(), (QStringList{B, " lechat "}));
        QVERIFY(ecrire->text().isEmpty());
        QCOMPARE(fond(etiquette(1)), QColor(Qt::white));
        const int apres_blanc = 105 + twips(etiquette(0)->width()) + 50;
        QVERIFY(qAbs(etiquette(1)->x() - px(apres_blanc)) <= 1);
        QCOMPARE(etiquette(1)->y(), px(105));

        QTest::keyClick(ecrire, Qt::Key_Return);   // empty zone: nothing
        QCOMPARE(texte->texte().nb_etiquettes_eleve(), 1);
        taper(QStringLiteral("abcdefghijklmnopqrstuvwxy"));
        QCOMPARE(legendes().last(), QStringLiteral(" abcdefghijklmnopqrst "));
    }

    void au_dela_de_91_la_zone_garde_son_mot()
    {
        for (int i = 0; i < 90; ++i)
            deposer(mot_page, panneau);
        taper(QStringLiteral("chat"));
        QCOMPARE(texte->texte().nb_etiquettes_eleve(), 91);
        repondeur r;
        taper(QStringLiteral("souris"));
        QTRY_COMPARE(r.messages, QStringList{QStringLiteral("Il y a trop d'étiquettes!")});
        QCOMPARE(texte->texte().nb_etiquettes_eleve(), 91);
        QCOMPARE(ecrire->text(), QStringLiteral("souris"));

        // Drops go on to the 101st element (emptying the zone, used since),
        // then are refused the same way, the zone kept.
        for (int i = 0; i < 9; ++i)
            deposer(mot_page, panneau);
        QCOMPARE(texte->texte().nb_etiquettes_eleve(), 100);
        QVERIFY(ecrire->text().isEmpty());
        ecrire->setText(QStringLiteral("souris"));
        deposer(mot_page, etiquette(4));
        QTRY_COMPARE(r.messages.size(), 2);
        QCOMPARE(r.messages.last(), QStringLiteral("Il y a trop d'étiquettes!"));
        QCOMPARE(texte->texte().nb_etiquettes_eleve(), 100);
        QCOMPARE(ecrire->text(), QStringLiteral("souris"));
    }

    void porter_un_mot_de_la_page_devant_le_premier()
    {
        taper(QStringLiteral("chat"));
        porteur->porter(mot_page, {});
        // The word under the pointer lights up while the carried word is over it.
        QTest::mouseMove(etiquette(1));
        QTRY_COMPARE(fond(etiquette(1)), QColor(255, 255, 0));
        QTest::mouseMove(ecrire);
        QTRY_COMPARE(fond(ecrire, QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(fond(etiquette(1)), QColor(Qt::white));
        QTest::mouseMove(controle<QLabel>(ecran.get(), "Image2"));
        QTRY_COMPARE(fond(controle<QFrame>(ecran.get(), "Panel3D7")), QColor(255, 255, 0));
        QTest::mouseMove(etiquette(1));
        QTRY_COMPARE(fond(controle<QFrame>(ecran.get(), "Panel3D7")), QColor(192, 192, 192));
        QTest::mouseClick(etiquette(1), Qt::LeftButton);
        QCOMPARE(legendes(), (QStringList{B, " chien ", " chat "}));
        QCOMPARE(fond(etiquette(1)), QColor(Qt::white));
        QCOMPARE(ecrire->text(), QString());

        // From a word list: the word it sets, appended on the panel.
        deposer(liste, panneau);
        QCOMPARE(legendes().last(), QStringLiteral(" lion "));
    }

    void reprendre_un_mot_du_texte()
    {
        for (const char *m : {"Le", "petit", "chat"})
            taper(QString::fromLatin1(m));
        // Out and back on the word now in its place.
        QTest::mouseClick(etiquette(2), Qt::LeftButton);
        QVERIFY(porteur->porte());
        QCOMPARE(legendes(), (QStringList{B, " Le ", " chat "}));
        QTest::mouseClick(etiquette(2), Qt::LeftButton);
        QCOMPARE(legendes(), (QStringList{B, " Le ", " petit ", " chat "}));
        // On the trash it is gone.
        QTest::mouseClick(etiquette(1), Qt::LeftButton);
        QTest::mouseClick(controle<QLabel>(ecran.get(), "Image2"), Qt::LeftButton);
        QCOMPARE(legendes(), (QStringList{B, " petit ", " chat "}));
        QCOMPARE(fond(controle<QFrame>(ecran.get(), "Panel3D7")), QColor(192, 192, 192));
        // On the writing zone: the zone shows it, the caret after it.
        QTest::mouseClick(etiquette(2), Qt::LeftButton);
        QTest::mouseClick(ecrire, Qt::LeftButton);
        QCOMPARE(ecrire->text(), QStringLiteral(" chat "));
        QCOMPARE(ecrire->cursorPosition(), 6);
        QCOMPARE(legendes(), (QStringList{B, " petit "}));

        // Element 0 alone is carried as a copy: on the panel, a second blank.
        texte->vider();
        ecrire->clear();
        QTest::mouseClick(etiquette(0), Qt::LeftButton);
        QCOMPARE(legendes(), QStringList{B});
        QTest::mouseClick(panneau, Qt::LeftButton, {}, QPoint(400, 200));
        QCOMPARE(legendes(), (QStringList{B, B}));
    }

    void la_zone_portee_se_vide()
    {
        QTest::keyClicks(ecrire, QStringLiteral("maison"));
        QTest::mouseClick(ecrire, Qt::LeftButton);
        QVERIFY(porteur->porte());
        QCOMPARE(ecrire->text(), QStringLiteral(" maison "));
        QTest::mouseClick(panneau, Qt::LeftButton, {}, QPoint(400, 200));
        QCOMPARE(legendes(), (QStringList{B, " maison "}));
        QVERIFY(ecrire->text().isEmpty());

        // From now on a page word put down also empties the zone...
        ecrire->setText(QStringLiteral("arbre"));
        deposer(mot_page, etiquette(1));
        QVERIFY(ecrire->text().isEmpty());
        // ...until a word of the word list is clicked.
        texte->mot_de_liste_pris();
        ecrire->setText(QStringLiteral("arbre"));
        deposer(mot_page, panneau);
        QCOMPARE(ecrire->text(), QStringLiteral("arbre"));
        // The zone carried to the trash is emptied too.
        QTest::mouseClick(ecrire, Qt::LeftButton);
        QTest::mouseClick(controle<QLabel>(ecran.get(), "Image2"), Qt::LeftButton);
        QVERIFY(ecrire->text().isEmpty());
        QCOMPARE(texte->texte().nb_etiquettes_eleve(), 3);
    }

    void la_corbeille_demande_avant_de_vider()
    {
        repondeur r;
        QTest::mouseDClick(controle<QLabel>(ecran.get(), "Image2"), Qt::LeftButton);
        QVERIFY2(r.rien_montre(), qPrintable(r.montrees.join(u'|')));   // element 0 alone: no question
        taper(QStringLiteral("chat"));
        taper(QStringLiteral("dort"));
        r.boutons = {QMessageBox::No};
        QTest::mouseDClick(controle<QLabel>(ecran.get(), "Image2"), Qt::LeftButton);
        QTRY_COMPARE(r.messages, QStringList{QStringLiteral("Vider la zone d'écriture?")});
        QCOMPARE(r.icones_messages, QList<QMessageBox::Icon>{QMessageBox::Warning});
        QCOMPARE(texte->texte().nb_etiquettes_eleve(), 2);
        QTest::mouseDClick(controle<QLabel>(ecran.get(), "Image2"), Qt::LeftButton);
        QTRY_COMPARE(r.messages.size(), 2);
        QCOMPARE(legendes(), QStringList{B});
        QCOMPARE(etiquette(0)->pos(), px(105, 105));
        attendre_repos();
        QCOMPARE(r.montrees, QStringList(2, QStringLiteral("Vider la zone d'écriture?")));  // and no other box, ever
    }

    void ecouter_le_texte()
    {
        parole_enregistree parole;
        taper(QStringLiteral("l'"));
        taper(QStringLiteral("arbre"));
        QTest::keyClicks(ecrire, QStringLiteral("chat"));
        QTest::mouseClick(controle<bouton_image>(ecran.get(), "Command3d8"), Qt::LeftButton);
        ecrire->clear();
        QTest::mouseClick(controle<bouton_image>(ecran.get(), "Command3d8"), Qt::LeftButton);
        QCOMPARE(parole.textes(), (QStringList{"chat", " l'arbre"}));
        QVERIFY(controle<bouton_image>(ecran.get(), "Command3d8")->isEnabled());

        // Word by word: each element, the blank one first, lit while it is said.
        QTest::mouseClick(controle<QLabel>(ecran.get(), "Picture6"), Qt::LeftButton);
        QVERIFY(texte->lecture_mot_a_mot());
        QCOMPARE(fond(controle<QLabel>(ecran.get(), "Picture6")), QColor(255, 255, 0));
        QCOMPARE(controle<QLabel>(ecran.get(), "Picture6")->toolTip(), QStringLiteral("désactive la lecture mot à mot"));
        QList<QColor> lumieres;
        QList<bool> bouton_actif;
        parole_espionne mot_a_mot;
        mot_a_mot.a_chaque_mot = [&] {
            const int i = int(mot_a_mot.dits.size()) - 1;
            lumieres << fond(etiquette(i));
            bouton_actif << controle<bouton_image>(ecran.get(), "Command3d8")->isEnabled();
        };
        QTest::mouseClick(controle<bouton_image>(ecran.get(), "Command3d8"), Qt::LeftButton);
        QCOMPARE(mot_a_mot.textes(), (QStringList{B, " l' ", " arbre "}));
        QCOMPARE(lumieres, QList<QColor>(3, QColor(255, 255, 0)));
        QCOMPARE(bouton_actif, QList<bool>(3, false));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(fond(etiquette(i)), QColor(Qt::white));
        QVERIFY(controle<bouton_image>(ecran.get(), "Command3d8")->isEnabled());
        QTest::mouseClick(controle<QLabel>(ecran.get(), "Picture6"), Qt::LeftButton);
        QCOMPARE(fond(controle<QLabel>(ecran.get(), "Picture6")), QColor(192, 192, 192));
        QCOMPARE(controle<QLabel>(ecran.get(), "Picture6")->toolTip(), QStringLiteral("active la lecture mot à mot"));

        // No engine: said once, nothing spoken.
        sans_parole = true;
        repondeur r;
        QTest::mouseClick(controle<bouton_image>(ecran.get(), "Command3d8"), Qt::LeftButton);
        QTRY_COMPARE(r.messages, QStringList{QStringLiteral("Synthèse vocale désactivée!")});
        QCOMPARE(mot_a_mot.dits.size(), 3);
    }

    // A text of 90 words, far longer than the panel: the panel follows the
    // word just entered; the wheel and the scroll bar bring the rest back; a
    // word is taken from a line further down and put down where it shows; a
    // word put down on the scroll bar is appended as on the panel; word by
    // word, each word is seen while it is lit and said.
    void un_texte_plus_long_que_le_panneau()
    {
        const auto vu = [&](int i) {
            const QLabel *l = etiquette(i);
            return l && l->isVisible() && panneau->rect().contains(l->geometry());
        };
        auto *defilement = controle<QScrollBar>(ecran.get(), "defilement");
        taper(QStringLiteral("chat"));
        QVERIFY(!defilement->isVisible());
        for (int i = 2; i <= 90; ++i) {
            taper(QStringLiteral("mot%1").arg(i));
            QVERIFY2(vu(i), qPrintable(QStringLiteral("mot%1").arg(i)));
        }
        QVERIFY(!vu(1));
        QVERIFY(defilement->isVisible());
        QCOMPARE(defilement->value(), defilement->maximum());

        QWheelEvent haut(QPointF(200, 100), panneau->mapToGlobal(QPointF(200, 100)), {}, QPoint(0, 20 * 120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(panneau, &haut);
        QVERIFY(vu(0) && vu(1));
        QVERIFY(!vu(90));
        QCOMPARE(defilement->value(), 0);
        defilement->setValue(defilement->maximum());
        QVERIFY(vu(90));

        int k = 90;
        while (k > 1 && vu(k - 1))
            --k;
        const QString pris = legendes().at(k);
        QTest::mouseClick(etiquette(k), Qt::LeftButton);
        QVERIFY(porteur->porte());
        QVERIFY(vu(89));
        QTest::mouseClick(etiquette(89), Qt::LeftButton);
        QCOMPARE(legendes().at(89), pris);
        QCOMPARE(legendes().at(90), QStringLiteral(" mot90 "));
        QVERIFY(vu(89));

        deposer(mot_page, defilement);
        QCOMPARE(legendes().size(), 92);
        QCOMPARE(legendes().last(), QStringLiteral(" chien "));
        QVERIFY(vu(91));

        QTest::mouseClick(controle<QLabel>(ecran.get(), "Picture6"), Qt::LeftButton);
        parole_espionne mot_a_mot;
        QList<int> caches;
        mot_a_mot.a_chaque_mot = [&] {
            const int i = int(mot_a_mot.dits.size()) - 1;
            if (!vu(i) || fond(etiquette(i)) != QColor(255, 255, 0))
                caches << i;
        };
        QTest::mouseClick(controle<bouton_image>(ecran.get(), "Command3d8"), Qt::LeftButton);
        QCOMPARE(mot_a_mot.dits.size(), 92);
        QCOMPARE(caches, QList<int>());
    }

    void imprimer_le_texte()
    {
        repondeur r;
        taper(QStringLiteral("chat"));
        QTest::mouseClick(controle<bouton_image>(ecran.get(), "Command3d6"), Qt::LeftButton);   // one word: nothing
        QVERIFY(!QFile::exists(pdf));
        taper(QStringLiteral("dort"));
        QTest::mouseClick(controle<bouton_image>(ecran.get(), "Command3d6"), Qt::LeftButton);
        QCOMPARE(texte_pdf(pdf).simplified(), QStringLiteral("chat dort"));

        // Punctuation and elided words never start a line, even past the limit.
        texte->vider();
        for (int i = 0; i < 12; ++i)
            for (const char *m : {"Le", "grand", "oiseau", ",", "l'", "aujourd'hui", "vole", "."}) {
                mot_page->setText(QString::fromUtf8(m));
                deposer(mot_page, panneau);
            }
        QFile::remove(pdf);
        QTest::mouseClick(controle<bouton_image>(ecran.get(), "Command3d6"), Qt::LeftButton);
        const QStringList lignes = texte_pdf(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lignes.size() > 4, qPrintable(lignes.join(u'|')));
        for (const QString &brute : lignes) {
            const QString l = brute.trimmed();
            if (l.isEmpty())
                continue;
            QVERIFY2(!l.startsWith(u',') && !l.startsWith(u'.') && !l.startsWith(QStringLiteral("l'"))
                         && !l.startsWith(QStringLiteral("aujourd")),
                     qPrintable(l));
        }
        QVERIFY(r.messages.isEmpty());

        // Cancelling the font prints nothing and says nothing.
        QFile::remove(pdf);
        police_choisie.reset();
        QTest::mouseClick(controle<bouton_image>(ecran.get(), "Command3d6"), Qt::LeftButton);
        QVERIFY(!QFile::exists(pdf));
        // A printer that cannot print: said as the page print says it.
        police_choisie = QFont(QStringLiteral("Arial"), 14);
        pdf = sortie.filePath(QStringLiteral("absent/texte.pdf"));
        QTest::mouseClick(controle<bouton_image>(ecran.get(), "Command3d6"), Qt::LeftButton);
        QTRY_COMPARE(r.messages, QStringList{message_erreur_imprimante()});
        QVERIFY(!QApplication::overrideCursor());
    }
};

QUOBREL_TEST_ECRAN(TestPanneauTexteEleve)
#include "test_panneau_texte_eleve.moc"
