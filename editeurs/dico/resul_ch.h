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

// The word extraction: loaded hidden when the editor starts, shown modally
// over it, hidden by "Ok"; it keeps its list, count, letters, length, option
// and theme between showings. Its searches never move the editor's record view.
class resul_ch : public QDialog
{
    Q_OBJECT
public:
    resul_ch(const QString &dossier_appli, QWidget *editeur);

    QListWidget *resul_cherch, *List2;
    QRadioButton *extrac_liste, *Option2;
    QPushButton *commence, *contient, *termine, *longueur, *theme_cherch, *Command1, *Command2;
    QLineEdit *ecrire, *lg;
    QLabel *theme, *nb_tr, *Label6;

    const ExtractionMots &extraction() const { return m_extraction; }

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

    QString m_dossier_appli;
    ExtractionMots m_extraction;
    QString m_dernier_nom;  // offered again by the next save
    QPointer<QWidget> m_editeur;
    bool m_place = false;
};

} // namespace dico
