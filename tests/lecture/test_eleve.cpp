#include "application_essai.h"
#include "classe_essai.h"
#include "noyau/eleve.h"
#include "ui/motpasse.h"
#include "noyau/results.h"
#include "motdepasse/code_maitre.h"
#include "repondeur.h"
#include "ui/bouton_image.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
const auto taper = repondeur::mot_de_passe;

QStringList textes(const QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

void cliquer(QListWidget *l, const QString &nom)
{
    const QList<QListWidgetItem *> trouves = l->findItems(nom, Qt::MatchExactly);
    QVERIFY(!trouves.isEmpty());
    const QRect r = l->visualItemRect(trouves.first());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
}

void cliquer(bouton_image *b)
{
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
}
} // namespace

class TestEleve : public QObject
{
    Q_OBJECT
private slots:
    void mode_enseignant_avec_le_bon_et_le_mauvais_mot_de_passe()
    {
        classe_essai c;
        c.eleve(QStringLiteral("CP"), QStringLiteral("Léa"));
        repondeur r;
        c.etat.code_maitre = qint32(calculer_code(QStringLiteral("abc")));
        eleve e(c.etat);
        e.show();
        QVERIFY(e.ajout_gr->isHidden() && e.Command2->isHidden());

        r.actions.push_back(taper(QStringLiteral("abd")));
        e.Command1->click();
        QCOMPARE(r.messages, QStringList{QStringLiteral("Mot de passe incorrect!")});
        QVERIFY(!e.gestion().mode_enseignant());
        QCOMPARE(e.Command1->text(), QStringLiteral("Mode enseignant"));
        QVERIFY(e.ajout_gr->isHidden());

        r.actions.push_back(taper(QStringLiteral("abc")));
        e.Command1->click();
        QCOMPARE(r.messages.size(), 1);
        QCOMPARE(e.Command1->text(), QStringLiteral("Mode élève"));
        QVERIFY(!e.ajout_gr->isHidden() && !e.Command2->isHidden());
        QVERIFY(e.ajout->isHidden());  // no group shown yet
        QVERIFY(e.effac_gr->isHidden() && e.resul_groupe->isHidden());

        cliquer(e.List2, QStringLiteral("CP"));
        QVERIFY(!e.effac_gr->isHidden() && !e.resul_groupe->isHidden() && !e.ajout->isHidden());
        cliquer(e.List1, QStringLiteral("Léa"));
        QVERIFY(!e.effac->isHidden());

        e.Command1->click();  // off: no password asked
        QCOMPARE(e.Command1->text(), QStringLiteral("Mode enseignant"));
        for (QPushButton *b : {e.Command2, e.effac, e.ajout, e.ajout_gr, e.effac_gr, e.resul_groupe})
            QVERIFY(b->isHidden());
        QCOMPARE(r.titres_fenetres, (QStringList{QStringLiteral("motpasse"), QStringLiteral("motpasse")}));
    }

    void ajouter_choisir_effacer()
    {
        classe_essai c;
        repondeur r;
        c.etat.code_maitre = qint32(calculer_code(QStringLiteral("abc")));
        eleve e(c.etat);
        e.show();
        r.actions.push_back(taper(QStringLiteral("abc")));
        e.Command1->click();

        r.actions.push_back(repondeur::saisir(QStringLiteral("CP")));
        e.ajout_gr->click();
        QCOMPARE(textes(e.List2), QStringList{QStringLiteral("CP")});
        QCOMPARE(e.nom_gr->text(), QStringLiteral("?"));  // adding does not choose

        cliquer(e.List2, QStringLiteral("CP"));
        QCOMPARE(c.etat.groupe_courant, QStringLiteral("CP"));
        for (const char *nom : {"Tom", "Anna", "tom"}) {
            r.actions.push_back(repondeur::saisir(QString::fromUtf8(nom)));
            e.ajout->click();
        }
        r.actions.push_back(repondeur::annuler());
        e.ajout->click();
        QCOMPARE(textes(e.List1), (QStringList{QStringLiteral("Anna"), QStringLiteral("Tom")}));
        QCOMPARE(r.messages, QStringList{QStringLiteral("Existe déjà!")});

        cliquer(e.List1, QStringLiteral("Tom"));
        QCOMPARE(e.nom_eleve->text(), QStringLiteral("Tom"));
        QCOMPARE(c.etat.eleve_courant, QStringLiteral("Tom"));

        // No to the question: nothing deleted.
        r.boutons.push_back(QMessageBox::No);
        e.effac->click();
        QCOMPARE(r.messages.last(), QStringLiteral("Voulez-vous vraiment effacer Tom?"));
        QCOMPARE(c.fiches().size(), 3);

        e.effac->click();
        QCOMPARE(textes(e.List1), QStringList{QStringLiteral("Anna")});
        QCOMPARE(e.nom_eleve->text(), QStringLiteral("?"));
        QVERIFY(e.effac->isHidden());

        e.effac_gr->click();
        QCOMPARE(r.messages.last(), QStringLiteral("Voulez-vous vraiment effacer CP?"));
        // Both delete questions carry an empty title.
        QCOMPARE(r.titres_messages.mid(r.titres_messages.size() - 3), QStringList(3, QString()));
        QVERIFY(c.fiches().isEmpty());
        QVERIFY(textes(e.List2).isEmpty() && textes(e.List1).isEmpty());
        QCOMPARE(e.nom_gr->text(), QStringLiteral("?"));
        QCOMPARE(c.etat.groupe_courant, QStringLiteral("?"));
        QCOMPARE(c.etat.eleve_courant, QStringLiteral("?"));
    }

    void resultats_sans_eleve_et_aide()
    {
        classe_essai c;
        repondeur r;
        c.etat.code_maitre = qint32(calculer_code(QStringLiteral("abc")));
        eleve e(c.etat);
        e.show();
        e.resultats->click();
        e.Command3->click();
        QCOMPARE(r.messages, (QStringList{QStringLiteral("il faut sélectionner un élève!"),
                                          QStringLiteral("il faut sélectionner un élève!")}));
        cliquer(e.Image4);
        QVERIFY(r.messages.last().startsWith(QStringLiteral("1-Cliquez sur un groupe pour faire afficher les élèves\n")));
        QVERIFY(r.messages.last().endsWith(QStringLiteral("\n\nVous devez activer le mode enseignant")));
    }

    void resultats_du_groupe_et_sortie()
    {
        classe_essai c;
        c.eleve(QStringLiteral("CE1"), QStringLiteral("A"), 1, 20, 2);
        c.eleve(QStringLiteral("CE1"), QStringLiteral("B"), 1, 3, 1);
        c.etat.groupe_courant = QStringLiteral("CE1");
        c.etat.eleve_courant = QStringLiteral("B");
        repondeur r;
        c.etat.code_maitre = qint32(calculer_code(QStringLiteral("abc")));
        eleve e(c.etat);
        e.show();
        QCOMPARE(e.nom_gr->text(), QStringLiteral("CE1"));
        QCOMPARE(e.nom_eleve->text(), QStringLiteral("B"));
        QCOMPARE(textes(e.List1), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

        r.actions.push_back(taper(QStringLiteral("abc")));
        e.Command1->click();
        cliquer(e.List2, QStringLiteral("CE1"));
        QString note;
        r.actions.push_back([&note](QWidget *w) {
            if (auto *p = qobject_cast<results *>(w)) {
                note = p->notes[0]->text();
                p->close();
            }
        });
        e.resul_groupe->click();
        QCOMPARE(c.etat.mode_groupe, 1);
        QCOMPARE(note, QStringLiteral("7"));

        QSignalSpy quitte(&e, &eleve::quitte);
        cliquer(e.Image6);
        QCOMPARE(quitte.size(), 1);
        QCOMPARE(quitte.first().at(0).toString(), QStringLiteral("?"));  // the group was clicked again
        QCOMPARE(quitte.first().at(1).toString(), QStringLiteral("CE1"));
        QVERIFY(!e.isVisible());
    }
};

QUOBREL_TEST_ECRAN(TestEleve)
#include "test_eleve.moc"
