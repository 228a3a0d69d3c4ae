#pragma once

#include "ecran_rangement.h"
#include "noyau/texte_exercice.h"

class bouton_image;

// Scrambled sentence (slot 3): the current text is offered one sentence at a
// time; its words, in sorted order, are carried onto the slots of the sentence.
class ph_mel : public ecran_rangement
{
    Q_OBJECT
public:
    // `num_phrase`: where the search for a sentence starts; the screen moves it
    // past each sentence it offers, so that the next opening goes on from there.
    // The caller keeps it for as long as the screen lives.
    ph_mel(EtatSorbel &etat, const TexteExercice &texte, int &num_phrase, QWidget *parent = nullptr);

    // No sentence of the text can be offered: the screen closes at once.
    bool aucune_phrase() const { return aucune_phrase_; }
    const QString &phrase_courante() const { return phrase_courante_; }

    void cliquer_mot(int i) { clic_etiquette(i); }

protected:
    void preparer_partie() override;
    void nouvelle_partie() override;
    rangee disposer_etiquettes(const QStringList &legendes) const override;
    rangee disposer_cases(const QStringList &legendes) const override;
    rangee replacer_cases(const QStringList &legendes, double taille) const override;
    void fin_de_partie() override;
    void clic_etiquette(int i) override;

private:
    bouton_image *Image5;   // listen to the sentence
    TexteExercice texte_;
    int &num_phrase_;
    QString phrase_courante_;
    bool aucune_phrase_ = false;
};

// Opens the screen over the exercise page, without waiting; nothing opens when
// no sentence of the current text can be offered.
void ouvrir_ph_mel(EtatSorbel &etat, const TexteExercice &texte, int &num_phrase, QWidget *page);
