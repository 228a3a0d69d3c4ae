#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class JeuEnregistrements;
class QLabel;
class QLineEdit;
class zone_texte;

// Binds a screen's controls to fields of a record set, as bound controls of a
// form do:
// - every control shows its field of the current record after each move,
//   find, add, refresh or close (empty when no record is current);
// - a control whose content differs from what it was last given (typed by the
//   user or set by the screen) writes it into the current record before the
//   set moves, saves, is refreshed or closes. Edits made on a pending new record
//   that is abandoned are dropped.
// An empty text writes an empty (null) field. The set must outlive the
// binding or be closed while the controls still exist, so that their last edits
// are written (a screen closes its set in its own close or destructor).
class LiaisonChamps : public QObject
{
    Q_OBJECT
public:
    explicit LiaisonChamps(JeuEnregistrements &jeu, QObject *parent = nullptr);

    // Text of the field; a label written by the screen is saved as a text box is.
    void lier(QLabel *etiquette, const QString &champ);
    void lier(QLineEdit *zone, const QString &champ);
    // Multi-line text: stored lines end with CR LF.
    void lier(zone_texte *zone, const QString &champ);
    // A stored picture (the bytes of an image file), shown scaled to the label.
    void lier_image(QLabel *image, const QString &champ);
    // Gives a bound picture new bytes (empty: no picture); saved as an edit.
    void changer_image(QLabel *image, const QByteArray &octets);

    // Shows the current record now (the set's notice does it after each move).
    void afficher();
    // Writes the edited controls into the current record, still pending.
    void ecrire_modifications();

private:
    struct Lien {
        QPointer<QObject> controle;
        QString champ;
        std::function<void(const QVariant &)> montrer;
        std::function<QVariant()> lire;
        // What the control read as when last shown or written: an edit is a
        // difference from it (line ends and number forms compare as shown).
        QVariant lu;
    };
    void ajouter(QObject *controle, const QString &champ, std::function<void(const QVariant &)> montrer,
                 std::function<QVariant()> lire);
    void montrer_courant(Lien &lien);

    JeuEnregistrements &jeu_;
    std::vector<Lien> liens_;
};
