// A word put down on element 1 of a pupil's text of 100 words in the writing
// workshop: from the dropping click to the 101 labels laid out and drawn on
// screen. Run on an X server.
#include "application_banc.h"
#include "outils_bench.h"

#include "texte_eleve/panneau_texte_eleve.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/porteur_mot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

int main(int argc, char **argv)
{
    application_banc banc(argc, argv);
    if (!banc.prete())
        return 1;
    QWidget ecran;
    ecran.resize(760, 330);
    auto *panneau = new QWidget(&ecran);
    panneau->setGeometry(px_rect(0, 0, 6765, 3540));
    auto *barre = new QWidget(&ecran);
    barre->setGeometry(px_rect(0, 3600, 6765, 810));
    auto *ecrire = new QLineEdit(barre);
    ecrire->setGeometry(px_rect(1335, 210, 2655, 375));
    auto *mot = new QLabel(QStringLiteral(" papillon "), &ecran);
    mot->setGeometry(480, 10, 80, 30);
    PorteurMot porteur;
    panneau_texte_eleve texte({*panneau, *barre, *ecrire, porteur, {}});
    // The host's drop handler, as a screen routes its carrier's drops.
    QObject::connect(&porteur, &PorteurMot::depose, &texte,
                     [&texte](QWidget *source, QWidget *cible) { texte.deposer(source, cible); });
    ecran.show();
    attendre_dessin();

    // 99 words carried from the page and put down on the panel, one click each.
    for (const QString &m : mots_generes(99)) {
        mot->setText(m);
        porteur.porter(mot, {});
        QTest::mouseClick(panneau, Qt::LeftButton, {}, QPoint(400, 200));
    }
    mot->setText(QStringLiteral(" papillon "));
    auto *etiquette2 = panneau->findChild<etiquettes_mots *>(QStringLiteral("etiquette2"));
    const auto premier = [&] { return etiquette2->etiquette(1); };
    if (!premier()) {
        std::printf("le texte de l'élève n'a pas d'élément 1 (%lld étiquettes)\n",
                    static_cast<long long>(etiquette2->legendes().size()));
        return 2;
    }
    sortie << QStringLiteral("(%1 éléments avant chaque dépôt)\n").arg(etiquette2->legendes().size());

    bool depose = false;
    rapport("dépôt devant le mot 1 d'un texte de 100 mots, du clic au texte dessiné",
            mesurer_ecran(
                200,
                [&] {
                    // The word put down before is taken out again, untimed: each drop meets 100 words.
                    if (depose) {
                        QTest::mouseClick(premier(), Qt::LeftButton);
                        porteur.annuler();
                    }
                    porteur.porter(mot, {});
                },
                [&] {
                    QTest::mouseClick(premier(), Qt::LeftButton);
                    depose = true;
                }),
            5);
    return fin_du_banc();
}
