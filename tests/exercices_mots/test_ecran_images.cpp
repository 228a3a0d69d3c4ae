// The picture test's screen on small fixture dictionaries: exploration,
// the arrow, what is recorded when leaving, and dictionaries it cannot use.

#include "application_essai.h"
#include "controles_essai.h"
#include "classe_essai.h"
#include "repondeur.h"

#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "exercices_mots/images.h"
#include "ui/bouton_image.h"
#include "ui/mesures.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

// `avec_image` words with a picture ("le motNN"), and one without.
void creer_dico(const QString &dossier, int avec_image)
{
    // The dictionary base is created first, then words mot00 to motNN with the article "le" are
    // built; the loop runs to avec_image inclusive, so avec_image 5 gives mot00 to mot04 with a
    // picture and mot05 without.
    creer_base(dossier + QLatin1Char('/') + nom_base_dico, SorteBase::dico);
    QList<MotDico> mots;
    for (int i = 0; i <= avec_image; ++i) {
        MotDico m{QStringLiteral("mot%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("le")};
        if (i < avec_image) {
            QImage image(32, 32, QImage::Format_ARGB32);
            // Each pictured word gets its own hue (i * 17 mod 360: 0, 17, 34 and so on), so
            // pictures differ for the small counts used here.
            image.fill(QColor::fromHsv(i * 17 % 360, 200, 230));
            m.icone_integree = octets_png(image);
        }
        mots << m;
    }
    // The dictionary is opened on the folder only after the base file exists, and all words are
    // added in one call.
    Dictionnaire dico;
    dico.ouvrir(dossier);
    dico.ajouter_mots(mots);
}

// Returns the first visible top-level picture-test screen, or null when ouvrir_images opened none;
// the QPointer turns null once that screen is destroyed.
QPointer<images> ecran_ouvert()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *e = qobject_cast<images *>(w); e && e->isVisible())
            return e;
    return nullptr;
}

// Answers every picture, with one wrong click on the first one asked.
void repondre_a_tout(images *e, bool une_faute)
{
    // Each pass clicks the asked picture's corner until the test ends; only the first pass may
    // first click a wrong one.
    while (e->partie().en_test()) {
        const int d = *e->partie().image_demandee();
        if (une_faute) {
            une_faute = false;
            // The wrong click goes to the first picture whose word differs from the asked one; if
            // every picture shows that word, no wrong click is made.
            for (int i = 0; i < taille_serie(e, "icone_"); ++i)
                if (e->partie().texte(i) != e->partie().texte(d)) {
                    cliquer_coin(controle<QLabel>(e, "icone_", i));
                    break;
                }
        }
        cliquer_coin(controle<QLabel>(e, "icone_", d));
    }
}

} // namespace

class TestEcranImages : public QObject
{
    Q_OBJECT

private slots:
    void exploration_et_fleche()
    {
        classe_essai classe(QStringLiteral("CP"), {QStringLiteral("Léa")});
        creer_dico(classe.dossier.path(), 5);
        ouvrir_images(classe.etat, {}, nullptr);
        QPointer<images> e = ecran_ouvert();
        QVERIFY(e);
        QCOMPARE(taille_serie(e, "icone_"), 6);
        QCOMPARE(controle<QLabel>(e, "nom_eleve")->text(), QStringLiteral("Léa"));
        QVERIFY(!controle<bouton_image>(e, "Image1")->isVisible() && !controle<bouton_image>(e, "de")->isVisible());

        // Pressing a picture shows its word off its corner; releasing hides it.
        QLabel *image = controle<QLabel>(e, "icone_", 1);
        // The press lands at (3, 3), inside the picture's corner.
        QTest::mousePress(image, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(controle<QLabel>(e, "Label2")->isVisible());
        QCOMPARE(controle<QLabel>(e, "Label2")->text(), e->partie().texte(1));
        // The offsets are in twips, turned into pixels by px: the word's two labels sit 150 by 100
        // and 140 by 90 up and left of the picture.
        QCOMPARE(controle<QLabel>(e, "Label1")->pos(), image->pos() - px(150, 100));
        QCOMPARE(controle<QLabel>(e, "Label2")->pos(), image->pos() - px(140, 90));
        QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!controle<QLabel>(e, "Label2")->isVisible());
        QVERIFY(e->partie().exploration());

        // Image3 ends exploration and starts the test, which hides that button and puts the
        // instruction in Label3.
        cliquer_coin(e, "Image3");
        QVERIFY(!e->partie().exploration());
        QVERIFY(!controle<bouton_image>(e, "Image3")->isVisible());
        QCOMPARE(controle<QLabel>(e, "Label3")->text(), QStringLiteral("Clique sur l'image correspondant au mot"));
        const QString demande = e->partie().texte_demande();
        QCOMPARE(controle<QLabel>(e, "Label2")->text(), demande);

        // A wrong click: only the word's pictures stay, the arrow under the last.
        int faux = 0, dernier = -1;
        // After the loop, faux holds the last picture of another word and dernier the last picture
        // of the asked word.
        for (int i = 0; i < taille_serie(e, "icone_"); ++i) {
            if (e->partie().texte(i) == demande)
                dernier = i;
            else
                faux = i;
        }
        cliquer_coin(controle<QLabel>(e, "icone_", faux));
        for (int i = 0; i < taille_serie(e, "icone_"); ++i)
            QCOMPARE(controle<QLabel>(e, "icone_", i)->isVisible(), e->partie().texte(i) == demande);
        const QRect r = controle<QLabel>(e, "icone_", dernier)->geometry();
        QCOMPARE(r.topLeft(), px(place_image(dernier).x(), place_image(dernier).y()));
        // The arrow is computed from the last remaining picture's geometry, turned back into
        // twips.
        QCOMPARE(e->fleche(), fleche_sous(QRect(twips(r.x()), twips(r.y()), twips(r.width()), twips(r.height()))));
        e->close();
    }

    void ce_qui_est_enregistre()
    {
        // Finished with one fault, 5 answers of 6 count: Int(50 / 6) = 8 is added to the first
        // value and 1 to the second; quitting early or having no pupil leaves {10, 2} as it was.
        const struct { const char *cas; const char *eleve; bool finir; CaseExercice attendu; } cas[] = {
            {"fini avec une faute", "Léa", true, {10 + 8, 2 + 1}},   // 5 points of 6: Int(50 / 6)
            {"quitté avant la fin", "Léa", false, {10, 2}},
            {"sans élève", "?", true, {10, 2}},
        };
        for (const auto &c : cas) {
            classe_essai classe(QStringLiteral("CP"), {QStringLiteral("Léa")});
            classe.fixer(QStringLiteral("Léa"), 6, {10, 2});
            classe.etat.eleve_courant = QString::fromUtf8(c.eleve);
            creer_dico(classe.dossier.path(), 5);
            ouvrir_images(classe.etat, {}, nullptr);
            QPointer<images> e = ecran_ouvert();
            QVERIFY(e);
            // Five green lights come from the pupil's stored values; with no pupil ("?") none are
            // lit.
            QCOMPARE(e->voyants_verts(), c.eleve == QStringLiteral("?") ? 0 : 5);
            cliquer_coin(e, "Image3");
            if (c.finir) {
                repondre_a_tout(e, true);
                QVERIFY(e->partie().fini());
                QVERIFY(!controle<QLabel>(e, "Label2")->isVisible() && !controle<QLabel>(e, "Label3")->isVisible());
                QVERIFY(!e->fleche());
            }
            // Image6 leaves the screen; QTRY_VERIFY waits until the screen object is gone before
            // the record is read.
            cliquer_coin(e, "Image6");
            QTRY_VERIFY(e.isNull());
            QCOMPARE(classe.lire(QStringLiteral("Léa"), 6), c.attendu);
        }
    }

    void dictionnaires_inutilisables()
    {
        // With no dictionary file one message is shown; with only a word lacking a picture none
        // is; in both cases no screen opens and the pupil's record stays {0, 0}.
        for (const int avec_image : {-1, 0}) {      // no file; no word with a picture
            classe_essai classe(QStringLiteral("CP"), {QStringLiteral("Léa")});
            if (avec_image >= 0)
                creer_dico(classe.dossier.path(), avec_image);
            repondeur r;
            ouvrir_images(classe.etat, {}, nullptr);
            QVERIFY(!ecran_ouvert());
            QCOMPARE(r.messages.size(), avec_image < 0 ? 1 : 0);
            QCOMPARE(classe.lire(QStringLiteral("Léa"), 6), (CaseExercice{0, 0}));
        }
        {
            classe_essai classe(QStringLiteral("CP"), {QStringLiteral("Léa")});
            // A dictionary base holding no word at all opens no screen either.
            creer_base(classe.etat.chemin(nom_base_dico), SorteBase::dico);   // empty
            ouvrir_images(classe.etat, {}, nullptr);
            QVERIFY(!ecran_ouvert());
        }
    }
};

QUOBREL_TEST_ECRAN(TestEcranImages)
#include "test_ecran_images.moc"
