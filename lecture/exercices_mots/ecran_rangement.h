#pragma once

#include "disposition_rangement.h"
#include "exercices/cadre_exercice.h"
#include "partie_rangement.h"
#include "ui/porteur_mot.h"

#include <QColor>
#include <QList>
#include <QPixmap>

class QLabel;
class etiquette_mot;

// What the scrambled sentence and the syllables exercise share on screen: the
// labels carried onto the slots of the elements in order, the score, the drops
// and their corrections, the reward figures and the end of a run.
class ecran_rangement : public cadre_exercice
{
    Q_OBJECT
public:
    const PartieRangement &partie() const { return partie_; }
    PorteurMot &porteur() { return porteur_; }
    double taille_etiquettes() const { return taille_etiquettes_; }
    double taille_cases() const { return taille_cases_; }

    // Label `etiquette` dropped on slot `case_`.
    void deposer(int etiquette, int case_);

protected:
    // Shared with the two screens built on this one.
    QList<etiquette_mot *> etiquette1;   // the words or syllables, etiquette1_0 …
    QList<etiquette_mot *> triee;        // the slots, triee_0 …
    QLabel *score_phmel;

    struct style_rangement {
        QColor fond_etiquette;
        bool bordure_etiquette;
        QString infobulle_etiquette;
        QColor fond_case;
        QString infobulle_case;
        std::optional<QColor> fond_appui = {};   // a label's background while the button is down
    };
    ecran_rangement(EtatSorbel &etat, SlotExercice num_exo, const regles_rangement &regles, const style_rangement &style,
                    QWidget *parent);

    PartieRangement &partie_modifiable() { return partie_; }
    // Shows the run `partie()` has just started: labels, slots, no figure.
    // Returns where the slots stand.
    rangee montrer_elements();
    // Picks label i up, the hand as the pointer.
    void porter(int etiquette);
    mesure_rangement mesure_etiquette() const;
    mesure_rangement mesure_case() const;

    virtual rangee disposer_etiquettes(const QStringList &legendes) const = 0;
    virtual rangee disposer_cases(const QStringList &legendes) const = 0;
    virtual rangee replacer_cases(const QStringList &legendes, double taille) const = 0;
    // Called once the last label is placed.
    virtual void fin_de_partie() = 0;
    // A press on a slot with nothing carried.
    virtual void appui_case(int) {}
    virtual void clic_etiquette(int i) = 0;

    std::optional<int> note_partie() const override { return partie_.note(); }
    void closeEvent(QCloseEvent *e) override;

private:
    etiquette_mot *nouvelle_etiquette(bool est_case);
    void montrer_case(int i);
    void placer(const QList<etiquette_mot *> &labels, const rangee &r, int nombre);

    style_rangement style_;
    PartieRangement partie_;
    PorteurMot porteur_;
    QPixmap main_;
    QLabel *modele_etiquette_;
    QLabel *modele_case_;
    double taille_etiquettes_ = 18;
    double taille_cases_ = 18;
};
