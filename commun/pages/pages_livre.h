#pragma once

#include "base/jeu_enregistrements.h"

#include <QString>

#include <functional>
#include <optional>

// What the page screen shows of a page: its text (lines ending CR LF), the
// file names of its picture and of its sound.
struct ContenuPage {
    QString texte, image, son;
};

// The page counters of a page screen over a book's record set, and the moves
// and searches of its buttons. The screen keeps its own page number and count
// (page_courante, nb_pages); the book may be changed by another program
// meanwhile: a move then reads the book again and shows the page now at the
// place reached, counted again. The page reached is read by the move itself
// (the bound controls stay silent until the screen shows it); when the book
// cannot be read, the move goes back to the page it started from, which the
// screen still shows. A book without any page stays on page 0 of 0, where
// nothing moves.
class PagesLivre
{
public:
    explicit PagesLivre(JeuEnregistrements &jeu) : jeu_(jeu) {}

    // What a move does to the "insert a page" button.
    enum class Insertion { inchangee, montree, cachee };

    // Opens the book to edit it, page 1 current and pages counted. False with
    // its message (erreur()) when it is not a readable book or is damaged inside.
    bool ouvrir(const QString &chemin);
    void fermer();
    bool ouvert() const;

    int page_courante() const { return page_courante_; }
    int nb_pages() const { return nb_pages_; }
    // The last move read the page it reached; false when it went back to the
    // page it started from.
    bool page_lue() const { return lue_; }

    Insertion premiere();
    Insertion precedente();
    Insertion suivante();
    Insertion derniere();
    // Back to page 1, as after the word count.
    void revenir_au_debut();
    // Page `page` current, from the first record (the last page when the
    // book has fewer).
    Insertion aller_a_page(int page);

    // "chercher": the first page from page 1 whose text holds `mot`; when none,
    // back on the page the search started from. True when a page matched.
    bool chercher(const QString &mot);
    // "suite recherche": the same from the page after the shown one; from the
    // last page nothing changes.
    bool suite_recherche(const QString &mot);
    // Case and accents count; an empty `mot` matches any text that is not empty.
    static bool page_correspond(const QString &texte, const QString &mot);

    QString texte() const;
    QString image() const;
    QString son() const;

    // Why the last opening or write failed, in the teacher's words: another
    // program that changed the page or the book is named as such.
    QString erreur() const;
    // The last write was refused because another program changed the page or the book.
    bool change_ailleurs() const;
    using Conflit = JeuEnregistrements::Conflit;
    // Why the last "VALIDER MODIFICATION" was refused by another program's
    // change: the page changed, or gone from the book (introuvable).
    Conflit refus() const;

    // Editing. Every write goes through the book's record set; a write that
    // fails (file locked past the wait, read-only, disk full, the page changed
    // by another program) returns false with its message (erreur()) and leaves
    // the page being typed pending. After a
    // write the pages are counted again from the book, so that a page another
    // program added meanwhile is counted.

    // "ajouter page": a pending new record at the end; the count already
    // includes it and it is the current page.
    bool commencer_ajout();
    bool en_ajout() const;
    // "valider": the pending page stored with `texte`, the last page current.
    bool enregistrer_ajout(const QString &texte);
    // "annuler": the pending page dropped, the last page current.
    void annuler_ajout();
    // "VALIDER MODIFICATION": the values written into the current page are
    // saved, into the same page wherever another program's insertion moved it,
    // unless another program changed the page since it was shown.
    bool enregistrer_modification();
    // Drops what was written into the current page and not saved (a
    // modification left by closing the screen).
    void abandonner_modification();
    // After a modification refused by another program's change (refus()),
    // the teacher's choice; either ends the modification.
    // Keeps what was typed: the fields changed written over the page as it now
    // stands, or, the page gone, `contenu` added as a new page at its place
    // (last when the book now has fewer pages); that page current. False with
    // its message when the file refuses the write: the modification stays as
    // it was, and its next validation is refused in the same way.
    bool garder_saisie(const ContenuPage &contenu);
    // Drops what was typed: the page as it now stands is current, or, gone,
    // the one now at its place.
    void abandonner_saisie();

    enum class Resultat { fait, rien, echec };
    // "insérer 1 page": one record holding a single space, no picture and no
    // sound, placed after the current page in one write; it becomes current.
    // Nothing on the last page.
    Resultat inserer_page();
    // "supprimer page": the current page deleted; the last page current.
    // Nothing when the book has one page.
    Resultat supprimer_page();

private:
    // Where a move starts from.
    struct Place {
        int page;
        std::optional<qint64> cle;
    };
    Place place() const;
    // The record of page `page` becomes current (first record, then moves).
    void aller_a(int page);
    bool correspond(const QString &mot) const;
    // Counts the pages again from the book; the last one current.
    void recompter();
    // Page `page` reached by `mouvement` of the record set, then followed.
    void deplacer(int page, const std::function<void()> &mouvement);
    // After a move from `avant`: when another program changed the book, it is
    // read again and the page now at that place is current (a deleted page:
    // the next one), the pages counted again; the page is read. When the book
    // cannot be read, back to `avant`.
    void suivre(const Place &avant);
    // After a write into the current page: its place and the count now.
    void suivre_la_page();

    JeuEnregistrements &jeu_;
    int page_courante_ = 0;
    int nb_pages_ = 0;
    bool lue_ = true;
    Conflit refus_ = Conflit::aucun;
    QString message_;  // of a failed opening, once the set is closed
};
