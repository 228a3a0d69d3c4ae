/*
 * Each binding is a Lien holding a guarded control, its field name and two closures: one shows a
 * field value, the other reads the control back. The set's courant_change notice calls afficher,
 * which shows every live control and records what it then reads. avant_enregistrement calls
 * ecrire_modifications, which writes only the controls whose reading differs from that record.
 * Pictures keep their raw bytes in a widget property, so they can be read back unchanged.
 */
#include "liaison_champs.h"

#include "base/jeu_enregistrements.h"
#include "zone_texte.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace {

QString texte_du_champ(const QVariant &valeur)
{
    return valeur.isValid() ? valeur.toString() : QString();
}

// An empty control empties the field.
QVariant champ_du_texte(const QString &texte)
{
    return texte.isEmpty() ? QVariant() : QVariant(texte);
}

// The label's bytes are kept in this dynamic property, since the scaled pixmap cannot give them
// back.
const char *const propriete_octets = "quobrel_octets_image";

void montrer_image(QLabel *image, const QByteArray &octets)
{
    // The bytes are stored even when they do not decode, so they are written back as they were;
    // only the display is cleared.
    image->setProperty(propriete_octets, octets);
    const QImage lue = QImage::fromData(octets);
    if (lue.isNull())
        image->clear();
    else
        image->setPixmap(QPixmap::fromImage(lue).scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

LiaisonChamps::LiaisonChamps(JeuEnregistrements &jeu, QObject *parent)
    : QObject(parent), jeu_(jeu)
{
    connect(&jeu_, &JeuEnregistrements::avant_enregistrement, this, &LiaisonChamps::ecrire_modifications);
    connect(&jeu_, &JeuEnregistrements::courant_change, this, &LiaisonChamps::afficher);
}

void LiaisonChamps::ajouter(QObject *controle, const QString &champ, std::function<void(const QVariant &)> montrer,
                            std::function<QVariant()> lire)
{
    liens_.push_back({controle, champ, std::move(montrer), std::move(lire), {}});
    // Shown at once, so that lu starts as the control's reading and not as an edit.
    montrer_courant(liens_.back());
}

void LiaisonChamps::montrer_courant(Lien &lien)
{
    lien.montrer(jeu_.a_courant() ? jeu_.valeur(lien.champ) : QVariant());
    // Reading just after showing makes lu the control's own form of the value: a stored "a\nb"
    // reads back as "a\r\nb", so an unedited text box compares equal.
    lien.lu = lien.lire();
}

void LiaisonChamps::lier(QLabel *etiquette, const QString &champ)
{
    ajouter(
        etiquette, champ, [etiquette](const QVariant &v) { etiquette->setText(texte_du_champ(v)); },
        [etiquette] { return champ_du_texte(etiquette->text()); });
}

void LiaisonChamps::lier(QLineEdit *zone, const QString &champ)
{
    ajouter(
        zone, champ, [zone](const QVariant &v) { zone->setText(texte_du_champ(v)); },
        [zone] { return champ_du_texte(zone->text()); });
}

void LiaisonChamps::lier(zone_texte *zone, const QString &champ)
{
    ajouter(
        zone, champ,
        [zone](const QVariant &v) {
            QString texte = texte_du_champ(v);
            texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            zone->setPlainText(texte);
        },
        [zone] {
            QString texte = zone->toPlainText();
            texte.replace(u'\n', QStringLiteral("\r\n"));
            return champ_du_texte(texte);
        });
}

void LiaisonChamps::lier_image(QLabel *image, const QString &champ)
{
    ajouter(
        image, champ, [image](const QVariant &v) { montrer_image(image, v.toByteArray()); },
        [image] {
            const QByteArray octets = image->property(propriete_octets).toByteArray();
            return octets.isEmpty() ? QVariant() : QVariant(octets);
        });
}

void LiaisonChamps::changer_image(QLabel *image, const QByteArray &octets)
{
    montrer_image(image, octets);
}

void LiaisonChamps::afficher()
{
    for (Lien &lien : liens_)
        if (lien.controle)
            montrer_courant(lien);
}

void LiaisonChamps::ecrire_modifications()
{
    if (!jeu_.a_courant())
        return;
    for (Lien &lien : liens_) {
        if (!lien.controle)
            continue;
        const QVariant valeur = lien.lire();
        if (valeur == lien.lu)
            continue;
        // lu moves only on a successful write, so a refused one is tried again at the next save.
        if (jeu_.ecrire(lien.champ, valeur))
            lien.lu = valeur;
    }
}
