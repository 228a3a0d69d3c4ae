#pragma once

#include "etat_corpus.h"

#include <QObject>

#include <functional>
#include <memory>

class ecran_pages;

// The corpus editor for its whole run: its state, its page screen, the book
// chooser at start and on "changer de livre", and the word count.
class Corpus : public QObject
{
    Q_OBJECT
public:
    // `fin_programme` ends the run (the program's: leave the event loop).
    Corpus(const QString &dossier_appli, std::function<void()> fin_programme);
    ~Corpus() override;

    // Shows the page screen, then the chooser until a book opens or the
    // teacher quits.
    void demarrer();

    EtatCorpus &etat() { return etat_; }
    // The page screen, its controls built.
    ecran_pages &ecran();

    static const QString message_livre_illisible;

protected:
    // The chooser's first paint at start: the page screen under it is built and may paint.
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void choisir_livre(bool demarrage);
    // The page screen built and painted, once the chooser is drawn over it.
    void montrer_ecran();
    void changer_de_livre();
    void analyser();
    void quitter();

    EtatCorpus etat_;
    std::function<void()> fin_programme_;
    std::unique_ptr<ecran_pages> ecran_;
};
