// A word put down on element 1 of a pupil's text of 100 words: the insertion,
// the layout of the 101 labels and the panel repainted. Run on an X server.
#include "outils_bench.h"

#include "texte_eleve/panneau_texte_eleve.h"
#include "ui/etiquettes_mots.h"
#include "ui/interface.h"
#include "ui/mesures.h"
#include "ui/porteur_mot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

int main(int argc, char **argv)
{
    QApplication appli(argc, argv);
    preparer_interface();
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
    ecran.show();
    if (!QTest::qWaitForWindowExposed(&ecran))
        return 1;

    const QStringList mots = mots_generes(99);
    for (const QString &m : mots) {
        mot->setText(m);
        porteur.porter(mot, {});
        porteur.deposer(panneau);
    }
    mot->setText(QStringLiteral(" papillon "));
    QApplication::processEvents();

    std::vector<qint64> mesures;
    for (int tour = 0; tour < 200; ++tour) {
        QElapsedTimer chrono;
        chrono.start();
        porteur.porter(mot, {});
        porteur.deposer(texte.etiquette2->etiquette(1));
        panneau->repaint();
        mesures.push_back(chrono.nsecsElapsed());
        // The word is taken out again, untimed: the next drop meets 100 words.
        QTest::mouseClick(texte.etiquette2->etiquette(1), Qt::LeftButton);
        porteur.annuler();
        QApplication::processEvents();
    }
    rapport("dépôt devant le mot 1 d'un texte de 100 mots", mesures, 5);
    return 0;
}
