#pragma once

#include "conflit_marque.h"
#include "verrou_livre.h"
#include "texte/regles_page.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class JeuEnregistrements;

// A book: a ".bib" file of the application folder, one record per page; page
// n is the n-th record in record order.

// A page: its text, the file names of its picture and of its sound. Empty
// fields are unset. The door stores a text's lines ending CR LF, whatever
// line ends it is handed (a text box's LF).
struct ContenuPage {
    QString texte, image, son;
    bool operator==(const ContenuPage &) const = default;
};

// The one door to a book. Every reader and writer of a book opens one: the
// reading screens, the page editors, the searches, the save of a pupil's text,
// the word count, the choosers' checks. How a page is stored stays inside.
//
// It counts the pages and knows its current page (page_courante, 0 in a book
// without any page); the screens show that page and that count, and keep no
// copy of their own. Another program may change the book meanwhile: a move
// then reads the book again and goes where it was asked in the book as it now
// stands (the last page of the book now, the page after the one shown), its
// pages counted again: page_courante() and nb_pages() are where it went. The page reached is read by the move itself; when the book cannot be
// read, the move goes back to the page it started from (page_lue() false).
class Livre
{
public:
    Livre();
    ~Livre();
    Livre(const Livre &) = delete;
    Livre &operator=(const Livre &) = delete;

    // Opens the book, page 1 current and pages counted. A file that is no
    // table of pages, or holding a page past the bound, is refused (erreur()).
    bool ouvrir(const QString &chemin);
    // The same to edit it: a book damaged inside is refused now, not at its
    // first page.
    bool ouvrir_pour_ecrire(const QString &chemin);
    void fermer();
    bool ouvert() const;
    QString chemin() const;
    // Called about every 50 ms while another program's lock is waited for.
    void pendant_attente(std::function<void()> f);

    int page_courante() const { return page_courante_; }
    int nb_pages() const { return nb_pages_; }
    // The last move read the page it reached; false when it went back to the
    // page it started from.
    bool page_lue() const { return lue_; }

    // Moves, each returning the page reached. Nothing moves in a book without
    // any page, nor past its first or last page (in the book as it now stands).
    int premiere();
    int precedente();
    int suivante();
    int derniere();
    // Page `page` current (the first or the last page when out of the book).
    int aller_a_page(int page);
    // The book read again (pages added or removed elsewhere counted), the same
    // page number current, or the last page when the book has fewer. The count.
    int relire();

    // The current page; empty fields without one. A sound held as a single
    // space, as older books hold, is none.
    ContenuPage page() const;
    QString texte() const;
    QString image() const;
    QString son() const;
    // Page `numero`, then current.
    ContenuPage page(int numero);
    // A book the pupil cannot read: no page of it has text (or it has no
    // page). Leaves the first page current.
    bool vide();

    // The texts of pages 1 to nb_pages(), read in one pass when the book has
    // not lost pages meanwhile, page by page otherwise; the current page stays.
    QStringList textes();
    // Two equal marks: nothing was written to the book in between, its texts
    // read then still hold. Nothing on a failure.
    using Marque = MarqueLecture;
    std::optional<Marque> marque();
    // The texts of every page in one pass with the mark taken before them, for
    // a read on a thread of its own; nothing when the pass cannot serve.
    struct TextesMarques {
        Marque marque;
        QStringList textes;
    };
    std::optional<TextesMarques> textes_marques();

    // Why the last opening or write failed, in the teacher's words: another
    // program that changed the page or the book is named as such.
    QString erreur() const;
    // The last write was refused because another program changed the page or the book.
    bool change_ailleurs() const;
    // The last write was refused because another program deleted (or moved) the book's file.
    bool supprime_ailleurs() const;
    using Conflit = ConflitEcriture;
    // Why the last modification was refused by another program's change: the
    // page changed, or gone from the book (introuvable).
    Conflit refus() const;

    // Writing. Every write that fails (file locked past the wait, read-only,
    // disk full, the page changed by another program, the book deleted) returns
    // false with its message (erreur()) and leaves the page being typed
    // pending. A text past the page bound (taille_texte_page_max) is refused before
    // anything is written, its message saying how long a page may be. After a
    // write the pages are counted again from the book, so that a page another
    // program added meanwhile is counted.

    // A pending new page at the end; the count already includes it and it is
    // the current page.
    bool commencer_ajout();
    bool en_ajout() const;
    // The pending page stored as `page`, the last page current.
    bool enregistrer_ajout(const ContenuPage &page);
    // The pending page dropped, the last page current.
    void annuler_ajout();
    // `texte` as a new last page (only its text set), current. False, with the
    // book as it was and its first page current, when the write failed.
    bool ajouter_page(const QString &texte);
    // Page `numero`'s text replaced by `texte`, the rest of it kept; the same
    // failure.
    bool remplacer_texte(int numero, const QString &texte);
    // `pages` added at the end in one write (books made whole); the last current.
    bool ajouter_pages(const QList<ContenuPage> &pages);

    // The current page made `brouillon`: the fields it changes are saved,
    // into the same page wherever another program's insertion moved it,
    // unless another program changed the page since it was shown. Refused,
    // pending, they stay until the next try, garder_saisie() or
    // abandonner_modification().
    bool enregistrer_modification(const ContenuPage &brouillon);
    // Drops what was written into the current page and not saved.
    void abandonner_modification();
    // The last write was refused for a text past the page bound (erreur() says how long a page may be).
    bool trop_grand() const { return !trop_grand_.isEmpty(); }
    // After a modification refused by another program's change (refus()), the
    // teacher's choice; either ends the modification.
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
    // One page holding a single space, no picture and no sound, placed after
    // the current page in one write; it becomes current. Nothing on the last page.
    Resultat inserer_page();
    // The current page deleted; the last page current. Nothing when the book
    // has one page.
    Resultat supprimer_page();

private:
    // Where a move starts from.
    struct Place {
        int page;
        std::optional<qint64> cle;
    };
    Place place() const;
    // `verifie`: the whole file checked, a book damaged inside refused.
    bool ouvrir_jeu(const QString &chemin, bool verifie);
    // Counts the pages again from the book; the last one current.
    void recompter();
    // Where a move goes, given the count of pages.
    using Cible = std::function<int(int nombre)>;
    // The page `cible` names in the book as it is known, then followed.
    int deplacer(const Cible &cible);
    // After a move from `avant`: when another program changed the book, it is
    // read again and the page `cible` names in it now is current, the pages
    // counted again; the page is read. When the book cannot be read, back to
    // `avant`.
    void suivre(const Place &avant, const Cible &cible);
    // After a write into the current page: its place and the count now.
    void suivre_la_page();
    // A failed write of a whole page: nothing kept, the first page current.
    bool echec_ecriture();
    // `texte` past the page bound: refused, its message kept for erreur().
    bool refuser_trop_grand(const QString &texte);

    VerrouLivre verrou_;  // before the set: released after its connection closes
    const std::unique_ptr<JeuEnregistrements> jeu_;
    int page_courante_ = 0;
    int nb_pages_ = 0;
    bool lue_ = true;
    Conflit refus_ = Conflit::aucun;
    QString message_;  // of a failed opening, once the set is closed
    QString echec_;    // of a failed read or write of a whole page, until the next move or write
    QString trop_grand_;  // of a text refused past the bound, until the next write
};

// The page's picture: the file of that name in the folder "images" of the
// application folder, its letter case ignored. Null when it cannot be loaded, and
// for a name leading out of the folder or anything but a regular file (a FIFO
// would block the reader).
QImage lire_image_page(const QString &dossier_appli, const QString &nom_image);

// A stored page text as a text box holds it: lines ending LF.
QString texte_en_zone(QString stocke);

// The book's title: its file name up to, not including, the first ".".
QString titre_livre(const QString &nom_fichier);
