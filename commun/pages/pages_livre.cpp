#include "pages_livre.h"

#include "base/jeu_enregistrements.h"
#include "base/livre.h"
#include "base/schemas.h"

#include <QSignalBlocker>

bool PagesLivre::ouvrir(const QString &chemin)
{
    page_courante_ = nb_pages_ = 0;
    message_.clear();
    // Opened to be written: a book damaged inside is refused now, not at its first page.
    if (!ouvrir_livre(jeu_, chemin))
        return false;
    if (!jeu_.verifier()) {
        const QString message = jeu_.erreur();
        jeu_.fermer();
        message_ = message;
        return false;
    }
    jeu_.dernier();
    jeu_.premier();
    nb_pages_ = jeu_.nombre();
    page_courante_ = nb_pages_ > 0 ? 1 : 0;
    return true;
}

void PagesLivre::fermer()
{
    jeu_.fermer();
    page_courante_ = nb_pages_ = 0;
}

bool PagesLivre::ouvert() const
{
    return jeu_.est_ouvert();
}

PagesLivre::Insertion PagesLivre::premiere()
{
    if (nb_pages_ == 0)
        return Insertion::inchangee;
    page_courante_ = 1;
    jeu_.premier();
    suivre();
    return Insertion::montree;
}

PagesLivre::Insertion PagesLivre::precedente()
{
    if (nb_pages_ == 0 || page_courante_ <= 1) {
        page_courante_ = qMin(1, nb_pages_);
        return Insertion::inchangee;
    }
    --page_courante_;
    if (!jeu_.precedent())
        jeu_.premier();
    suivre();
    return Insertion::montree;
}

PagesLivre::Insertion PagesLivre::suivante()
{
    if (page_courante_ + 1 > nb_pages_) {
        page_courante_ = nb_pages_;
        return nb_pages_ == 0 ? Insertion::inchangee : Insertion::cachee;
    }
    ++page_courante_;
    if (!jeu_.suivant())
        jeu_.dernier();
    suivre();
    return page_courante_ >= nb_pages_ ? Insertion::cachee : Insertion::montree;
}

PagesLivre::Insertion PagesLivre::derniere()
{
    if (nb_pages_ == 0)
        return Insertion::inchangee;
    page_courante_ = nb_pages_;
    jeu_.dernier();
    suivre();
    return Insertion::cachee;
}

void PagesLivre::revenir_au_debut()
{
    if (nb_pages_ == 0)
        return;
    page_courante_ = 1;
    jeu_.premier();
    suivre();
}

PagesLivre::Insertion PagesLivre::aller_a_page(int page)
{
    if (nb_pages_ == 0)
        return Insertion::inchangee;
    page_courante_ = qBound(1, page, nb_pages_);
    if (page_courante_ == 1) {
        jeu_.premier();
    } else {
        {
            // The bound controls show the page reached, not every page passed.
            const QSignalBlocker silence(&jeu_);
            aller_a_la_page(jeu_, page_courante_ - 1);
        }
        if (!jeu_.suivant())
            jeu_.dernier();
    }
    suivre();
    return page_courante_ < nb_pages_ ? Insertion::montree : Insertion::cachee;
}

void PagesLivre::suivre()
{
    if (!jeu_.change_ailleurs())
        return;
    // The keys read may lead to pages moved or deleted meanwhile. The bound
    // controls are shown the page reached by the screen, not each one passed.
    const QSignalBlocker silence(&jeu_);
    jeu_.rafraichir();
    nb_pages_ = jeu_.nombre();
    page_courante_ = qMin(page_courante_, nb_pages_);
    aller_a_la_page(jeu_, page_courante_);
}

bool PagesLivre::page_correspond(const QString &texte, const QString &mot)
{
    return mot.isEmpty() ? !texte.isEmpty() : texte.contains(mot, Qt::CaseSensitive);
}

bool PagesLivre::correspond(const QString &mot) const
{
    return page_correspond(texte_page(jeu_), mot);
}

bool PagesLivre::chercher(const QString &mot)
{
    suivre();
    const int depart = page_courante_;
    if (nb_pages_ == 0 || mot.isEmpty())
        return false;
    if (jeu_.premier()) {
        for (int p = 1; p <= nb_pages_; ++p) {
            page_courante_ = p;
            if (correspond(mot))
                return true;
            if (!jeu_.suivant())
                break;
        }
    }
    aller_a(depart);
    return false;
}

bool PagesLivre::suite_recherche(const QString &mot)
{
    suivre();
    const int depart = page_courante_;
    if (depart + 1 > nb_pages_)
        return false;
    page_courante_ = depart + 1;
    bool present = jeu_.suivant();
    while (present && page_courante_ <= nb_pages_) {
        if (correspond(mot))
            return true;
        present = jeu_.suivant();
        ++page_courante_;
    }
    aller_a(depart);
    return false;
}

void PagesLivre::aller_a(int page)
{
    page_courante_ = page;
    if (!aller_a_la_page(jeu_, page))
        jeu_.dernier();
}

QString PagesLivre::texte() const
{
    return texte_page(jeu_);
}

QString PagesLivre::image() const
{
    return image_page(jeu_);
}

QString PagesLivre::son() const
{
    return son_page(jeu_);
}

void PagesLivre::recompter()
{
    jeu_.rafraichir();
    nb_pages_ = jeu_.nombre();
    page_courante_ = nb_pages_;
    jeu_.dernier();
}

bool PagesLivre::commencer_ajout()
{
    if (!jeu_.ajouter())
        return false;
    page_courante_ = ++nb_pages_;
    return true;
}

bool PagesLivre::en_ajout() const
{
    return jeu_.en_ajout();
}

bool PagesLivre::enregistrer_ajout(const QString &texte)
{
    if (!jeu_.en_ajout() || !jeu_.ecrire(champs_livre::texte, texte) || !jeu_.mettre_a_jour())
        return false;
    recompter();
    return true;
}

void PagesLivre::annuler_ajout()
{
    jeu_.annuler();
    recompter();
}

bool PagesLivre::enregistrer_modification()
{
    if (!jeu_.mettre_a_jour())
        return false;
    // Another program may have inserted or removed pages: the page's place now.
    jeu_.relire_si_change();
    nb_pages_ = jeu_.nombre();
    if (jeu_.rang_courant() > 0)
        page_courante_ = jeu_.rang_courant();
    return true;
}

bool PagesLivre::change_ailleurs() const
{
    return jeu_.conflit() != JeuEnregistrements::Conflit::aucun;
}

QString PagesLivre::erreur() const
{
    if (!message_.isEmpty())
        return message_;
    switch (jeu_.conflit()) {
    case JeuEnregistrements::Conflit::change:
        return QStringLiteral("Un autre programme a changé cette page depuis que vous l'avez affichée : votre texte "
                              "n'a pas été enregistré. Copiez-le, quittez la modification pour voir la page "
                              "actuelle, puis modifiez-la à nouveau.");
    case JeuEnregistrements::Conflit::introuvable:
        return QStringLiteral("Un autre programme a changé le livre : cette page n'y a pas été retrouvée, votre "
                              "texte n'a pas été enregistré.");
    case JeuEnregistrements::Conflit::aucun:
        break;
    }
    return jeu_.erreur();
}

void PagesLivre::abandonner_modification()
{
    jeu_.annuler();
}

PagesLivre::Resultat PagesLivre::inserer_page()
{
    if (page_courante_ < 1 || page_courante_ >= nb_pages_)
        return Resultat::rien;
    const int page = page_courante_;
    const std::optional<qint64> cle = jeu_.cle_courante();
    if (!cle || !jeu_.inserer_apres(*cle, {{champs_livre::texte, QStringLiteral(" ")},
                                           {champs_livre::fichier_image, QString()},
                                           {champs_livre::fichier_wav, QString()}}))
        return Resultat::echec;
    nb_pages_ = jeu_.nombre();
    page_courante_ = jeu_.rang_courant() > 0 ? jeu_.rang_courant() : page + 1;
    return Resultat::fait;
}

PagesLivre::Resultat PagesLivre::supprimer_page()
{
    if (nb_pages_ <= 1)
        return Resultat::rien;
    if (!jeu_.supprimer())
        return Resultat::echec;
    recompter();
    return Resultat::fait;
}
