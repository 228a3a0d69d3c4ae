#include "pages_livre.h"

#include "base/jeu_enregistrements.h"
#include "base/livre.h"
#include "base/schemas.h"

#include <QSignalBlocker>
#include <QVariant>

bool PagesLivre::ouvrir(const QString &chemin)
{
    page_courante_ = nb_pages_ = 0;
    refus_ = Conflit::aucun;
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
    refus_ = Conflit::aucun;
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
    deplacer(1, [this] { jeu_.premier(); });
    return Insertion::montree;
}

PagesLivre::Insertion PagesLivre::precedente()
{
    if (nb_pages_ == 0 || page_courante_ <= 1) {
        page_courante_ = qMin(1, nb_pages_);
        return Insertion::inchangee;
    }
    deplacer(page_courante_ - 1, [this] {
        if (!jeu_.precedent())
            jeu_.premier();
    });
    return Insertion::montree;
}

PagesLivre::Insertion PagesLivre::suivante()
{
    if (page_courante_ + 1 > nb_pages_) {
        page_courante_ = nb_pages_;
        return nb_pages_ == 0 ? Insertion::inchangee : Insertion::cachee;
    }
    deplacer(page_courante_ + 1, [this] {
        if (!jeu_.suivant())
            jeu_.dernier();
    });
    return page_courante_ >= nb_pages_ ? Insertion::cachee : Insertion::montree;
}

PagesLivre::Insertion PagesLivre::derniere()
{
    if (nb_pages_ == 0)
        return Insertion::inchangee;
    deplacer(nb_pages_, [this] { jeu_.dernier(); });
    return Insertion::cachee;
}

void PagesLivre::revenir_au_debut()
{
    if (nb_pages_ == 0)
        return;
    deplacer(1, [this] { jeu_.premier(); });
}

PagesLivre::Insertion PagesLivre::aller_a_page(int page)
{
    if (nb_pages_ == 0)
        return Insertion::inchangee;
    const int atteinte = qBound(1, page, nb_pages_);
    deplacer(atteinte, [this, atteinte] { aller_a_la_page(jeu_, atteinte); });
    return page_courante_ < nb_pages_ ? Insertion::montree : Insertion::cachee;
}

PagesLivre::Place PagesLivre::place() const
{
    return {page_courante_, jeu_.a_courant() ? std::optional(jeu_.cle_courante()) : std::nullopt};
}

void PagesLivre::deplacer(int page, const std::function<void()> &mouvement)
{
    // The bound controls are shown the page reached once it is read, not each one passed.
    const QSignalBlocker silence(&jeu_);
    const Place avant = place();
    page_courante_ = page;
    mouvement();
    suivre(avant);
}

void PagesLivre::suivre(const Place &avant)
{
    lue_ = true;
    // A few turns: another program may write again between the keys read and the page read.
    for (int tour = 0; tour < 3; ++tour) {
        if (jeu_.change_ailleurs()) {
            // The keys read may lead to pages moved or deleted meanwhile.
            if (!jeu_.rafraichir())
                break;
            nb_pages_ = jeu_.nombre();
            page_courante_ = qMin(page_courante_, nb_pages_);
            aller_a_la_page(jeu_, page_courante_);
        }
        if (nb_pages_ == 0)
            return;
        // Read now, what the screen then shows: an insertion that moves it
        // afterwards leaves it readable.
        if (jeu_.lire_courant()) {
            page_courante_ = jeu_.rang_courant();
            nb_pages_ = jeu_.nombre();
            return;
        }
    }
    // The book cannot be read: back on the page the screen still shows.
    lue_ = false;
    if (!avant.cle || !jeu_.aller_a_cle(*avant.cle))
        aller_a_la_page(jeu_, qMin(avant.page, jeu_.nombre()));
    page_courante_ = jeu_.rang_courant();
    nb_pages_ = jeu_.nombre();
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
    {
        const QSignalBlocker silence(&jeu_);
        suivre(place());
    }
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
    {
        const QSignalBlocker silence(&jeu_);
        suivre(place());
    }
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
    // The page has gone and the text kept for it is not written yet: the
    // teacher is asked again.
    if (refus_ == Conflit::introuvable)
        return false;
    if (!jeu_.mettre_a_jour()) {
        refus_ = jeu_.conflit();
        return false;
    }
    refus_ = Conflit::aucun;
    suivre_la_page();
    return true;
}

void PagesLivre::suivre_la_page()
{
    // Another program may have inserted or removed pages: the page's place now.
    jeu_.relire_si_change();
    if (!jeu_.a_courant() && jeu_.nombre() > 0)
        jeu_.dernier();
    nb_pages_ = jeu_.nombre();
    if (jeu_.rang_courant() > 0)
        page_courante_ = jeu_.rang_courant();
}

bool PagesLivre::garder_saisie(const ContenuPage &contenu)
{
    if (refus_ == Conflit::aucun)
        return false;
    if (refus_ == Conflit::change && jeu_.ecraser()) {
        refus_ = Conflit::aucun;
        suivre_la_page();
        return true;
    }
    if (refus_ == Conflit::change && jeu_.conflit() != Conflit::introuvable)
        return false;
    // Gone: a new page at its place. The controls keep the text meanwhile, so
    // that a write refused leaves the modification as it was.
    const QSignalBlocker silence(&jeu_);
    jeu_.annuler();
    const auto valeur = [](const QString &texte) { return texte.isEmpty() ? QVariant() : QVariant(texte); };
    if (!jeu_.inserer_a_la_place(page_courante_, {{champs_livre::texte, valeur(contenu.texte)},
                                                  {champs_livre::fichier_image, valeur(contenu.image)},
                                                  {champs_livre::fichier_wav, valeur(contenu.son)}})) {
        refus_ = Conflit::introuvable;
        return false;
    }
    refus_ = Conflit::aucun;
    nb_pages_ = jeu_.nombre();
    page_courante_ = jeu_.rang_courant();
    return true;
}

void PagesLivre::abandonner_saisie()
{
    const QSignalBlocker silence(&jeu_);
    jeu_.annuler();
    refus_ = Conflit::aucun;
    suivre_la_page();
    suivre(place());
}

bool PagesLivre::change_ailleurs() const
{
    return refus_ != Conflit::aucun || jeu_.conflit() != Conflit::aucun;
}

QString PagesLivre::erreur() const
{
    if (!message_.isEmpty())
        return message_;
    switch (refus_ != Conflit::aucun ? refus_ : jeu_.conflit()) {
    case Conflit::change:
        return QStringLiteral("Un autre programme a changé cette page depuis que vous l'avez affichée : votre texte "
                              "n'a pas été enregistré.");
    case Conflit::introuvable:
        return QStringLiteral("Un autre programme a changé le livre : cette page n'y a pas été retrouvée, votre "
                              "texte n'a pas été enregistré.");
    case Conflit::aucun:
        break;
    }
    return jeu_.erreur();
}

PagesLivre::Conflit PagesLivre::refus() const
{
    return refus_;
}

void PagesLivre::abandonner_modification()
{
    refus_ = Conflit::aucun;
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
