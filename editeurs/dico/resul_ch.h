#pragma once

#include "extraction.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace dico {

// The word extraction: made at the first extraction, shown modally
// over it, hidden by "Ok"; it keeps its list, count, letters, length, option
// and theme between showings. Its searches never move the editor's record view.
class resul_ch : public QDialog
{
    Q_OBJECT
public:
    resul_ch(const QString &dossier_appli, QWidget *editeur);

    const ExtractionMots &extraction() const { return extraction_; }

protected:
    void showEvent(QShowEvent *evenement) override;
    void reject() override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void chercher(SorteRecherche sorte);
    void chercher_theme();
    void ouvrir_themes();
    void montrer_resultats(bool reussi);
    void enregistrer();
    void placer_sur(const QRect &editeur);

    // The controls, named as on the form (object names alike).
    QListWidget *resul_cherch;               // the words found
    QListWidget *List2;                      // the themes, shown by a click on `theme`
    QRadioButton *extrac_liste, *Option2;    // search the list shown, or the dictionary
    QPushButton *commence, *contient, *termine, *longueur, *theme_cherch;  // the searches
    QPushButton *Command1;                   // "Ok": hides the window
    QPushButton *Command2;                   // "enregistrer la liste..."
    QLineEdit *ecrire, *lg;                  // the letters, the length
    QLabel *theme;                           // the theme searched
    QLabel *nb_tr;                           // the number of words found
    QLabel *Label6;                          // a caption of the save, which takes no click

    QString dossier_appli_;
    ExtractionMots extraction_;
    QString dernier_nom_;  // offered again by the next save
    QPointer<QWidget> editeur_;
    bool place_ = false;
};

} // namespace dico
