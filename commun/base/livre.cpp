#include "livre.h"

#include "champs_livre.h"
#include "critere.h"
#include "image_enregistrement.h"
#include "jeu_enregistrements.h"
#include "resoudre_nom.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QVariant>

#include <algorithm>

namespace {

QString tr_livre(const char *texte)
{
    return QCoreApplication::translate("Base", texte);
}

// An empty field is stored unset.
QVariant valeur(const QString &texte)
{
    return texte.isEmpty() ? QVariant() : QVariant(texte);
}

// The one line-end rule of stored pages: CR LF.
QString texte_stocke(QString texte)
{
    if (!texte.contains(u'\n'))
        return texte;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(u'\n', QStringLiteral("\r\n"));
    return texte;
}

ContenuPage page_stockee(ContenuPage page)
{
    page.texte = texte_stocke(std::move(page.texte));
    return page;
}

QList<QPair<QString, QVariant>> champs_de(const ContenuPage &contenu)
{
    return {{champs_livre::texte, valeur(contenu.texte)},
            {champs_livre::fichier_image, valeur(contenu.image)},
            {champs_livre::fichier_wav, valeur(contenu.son)}};
}

// A page whose text fits, refused by the engine all the same: its record,
// with its picture's and sound's names, passes what a page holds. A name
// longer than any file's came from elsewhere, and is named.
QString page_trop_grande(const QString &titre, const QString &image, const QString &son)
{
    const qsizetype nom = qMax(image.size(), son.size());
    if (nom <= 255)
        return QStringLiteral("Cette page est trop grande pour être enregistrée dans le livre « %1 » : avec les autres "
                              "champs de son enregistrement, elle dépasse ce qu'une page peut tenir. Raccourcissez le "
                              "texte.")
            .arg(titre);
    return (image.size() >= son.size()
                ? QStringLiteral("Cette page est trop grande pour être enregistrée dans le livre « %1 » : son texte et "
                                 "le nom de son image (%2 caractères) dépassent ensemble ce qu'une page peut tenir. "
                                 "Raccourcissez le texte, ou choisissez une image au nom plus court.")
                : QStringLiteral("Cette page est trop grande pour être enregistrée dans le livre « %1 » : son texte et "
                                 "le nom de son son (%2 caractères) dépassent ensemble ce qu'une page peut tenir. "
                                 "Raccourcissez le texte, ou choisissez un son au nom plus court."))
        .arg(titre, QLocale(QLocale::French).toString(nom));
}

// A sound held as a single space is none, as an empty one.
QString son_lu(const QString &son)
{
    return son == u" " ? QString() : son;
}

} // namespace

QString texte_en_zone(QString stocke)
{
    stocke.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return stocke;
}

bool Livre::ouvrir_jeu(const QString &chemin, bool verifie)
{
    fermer();
    message_.clear();
    echec_.clear();
    trop_grand_.clear();
    lue_ = true;
    // Held while open, so that no program deletes the book under its reader.
    const QString fichier = resoudre_chemin(chemin);
    if (QFileInfo::exists(fichier))
        verrou_.prendre(fichier);
    FormeTable forme{{champs_livre::texte, champs_livre::fichier_image, champs_livre::fichier_wav}, taille_page_max,
                      taille_texte_page_max};
    forme.trop_long = tr_livre("Une page du livre « %1 » est trop longue pour être lue (plus de %2 octets) : le "
                               "livre n'est pas ouvert.");
    // Books are passed around: one damaged inside is refused before anything is written into it.
    forme.verifier_avant_ecriture = true;
    if (!jeu_->ouvrir(fichier, champs_livre::table, forme)) {
        verrou_.rendre();
        return false;
    }
    if (verifie && !jeu_->verifier()) {
        const QString message = jeu_->erreur();
        fermer();
        message_ = message;
        return false;
    }
    jeu_->dernier();
    jeu_->premier();
    nb_pages_ = jeu_->nombre();
    page_courante_ = nb_pages_ > 0 ? 1 : 0;
    return true;
}

Livre::Livre() : jeu_(std::make_unique<JeuEnregistrements>()) {}

Livre::~Livre() = default;

void Livre::pendant_attente(std::function<void()> f)
{
    jeu_->pendant_attente(std::move(f));
}

bool Livre::ouvrir(const QString &chemin)
{
    return ouvrir_jeu(chemin, false);
}

bool Livre::ouvrir_pour_ecrire(const QString &chemin)
{
    return ouvrir_jeu(chemin, true);
}

void Livre::fermer()
{
    refus_ = Conflit::aucun;
    jeu_->fermer();
    verrou_.rendre();
    page_courante_ = nb_pages_ = 0;
}

bool Livre::ouvert() const
{
    return jeu_->est_ouvert();
}

QString Livre::chemin() const
{
    return jeu_->chemin();
}

int Livre::premiere()
{
    return deplacer([](int nombre) { return qMin(1, nombre); });
}

int Livre::precedente()
{
    const int depart = page_courante_;
    if (depart <= 1 && !jeu_->change_ailleurs()) {
        page_courante_ = qMin(1, nb_pages_);
        return page_courante_;
    }
    return deplacer([depart](int nombre) { return qBound(qMin(1, nombre), depart - 1, nombre); });
}

int Livre::suivante()
{
    const int depart = page_courante_;
    // Past the last page nothing moves, unless another program added pages since.
    if (depart + 1 > nb_pages_ && !jeu_->change_ailleurs()) {
        page_courante_ = nb_pages_;
        return page_courante_;
    }
    return deplacer([depart](int nombre) { return qMin(depart + 1, nombre); });
}

int Livre::derniere()
{
    return deplacer([](int nombre) { return nombre; });
}

int Livre::aller_a_page(int page)
{
    return deplacer([page](int nombre) { return qBound(qMin(1, nombre), page, nombre); });
}

int Livre::relire()
{
    if (!jeu_->est_ouvert())
        return nb_pages_;
    if (jeu_->rafraichir())
        nb_pages_ = jeu_->nombre();
    if (nb_pages_ == 0) {
        page_courante_ = 0;
        return 0;
    }
    aller_a_page(qMax(1, page_courante_));
    return nb_pages_;
}

Livre::Place Livre::place() const
{
    return {page_courante_, jeu_->a_courant() ? std::optional(jeu_->cle_courante()) : std::nullopt};
}

int Livre::deplacer(const Cible &cible)
{
    echec_.clear();
    trop_grand_.clear();
    const Place avant = place();
    page_courante_ = cible(nb_pages_);
    if (page_courante_ > 0)
        jeu_->aller_au_rang(page_courante_);
    suivre(avant, cible);
    return page_courante_;
}

void Livre::suivre(const Place &avant, const Cible &cible)
{
    using Lecture = JeuEnregistrements::Lecture;
    lue_ = true;
    // A few turns: another program may write again between the keys read and the page read.
    for (int tour = 0; tour < 3; ++tour) {
        // While nobody else writes the book, a move costs one read of the file.
        Lecture lecture = nb_pages_ > 0 ? jeu_->lire_courant_si_inchange()
            : jeu_->change_ailleurs()    ? Lecture::changee
                                        : Lecture::lue;
        if (lecture == Lecture::changee) {
            // The keys read may lead to pages moved or deleted meanwhile.
            if (!jeu_->rafraichir())
                break;
            // The page asked for, in the book as it now stands.
            nb_pages_ = jeu_->nombre();
            page_courante_ = cible(nb_pages_);
            jeu_->aller_au_rang(page_courante_);
            // Read now, what the screen then shows: an insertion that moves it
            // afterwards leaves it readable.
            lecture = nb_pages_ > 0 && !jeu_->lire_courant() ? Lecture::echec : Lecture::lue;
        }
        if (lecture == Lecture::lue) {
            if (nb_pages_ > 0) {
                page_courante_ = jeu_->rang_courant();
                nb_pages_ = jeu_->nombre();
            }
            return;
        }
    }
    // The book cannot be read: back on the page the screen still shows, the
    // cause kept past the moves back.
    lue_ = false;
    echec_ = jeu_->erreur();
    if (!avant.cle || !jeu_->aller_a_cle(*avant.cle))
        jeu_->aller_au_rang(qMin(avant.page, jeu_->nombre()));
    page_courante_ = jeu_->rang_courant();
    nb_pages_ = jeu_->nombre();
}

ContenuPage Livre::page() const
{
    if (!jeu_->a_courant())
        return {};
    return {texte(), image(), son()};
}

QString Livre::texte() const
{
    return jeu_->valeur(champs_livre::texte).toString();
}

QString Livre::image() const
{
    return jeu_->valeur(champs_livre::fichier_image).toString();
}

QString Livre::son() const
{
    return son_lu(jeu_->valeur(champs_livre::fichier_wav).toString());
}

ContenuPage Livre::page(int numero)
{
    aller_a_page(numero);
    return page();
}

bool Livre::vide()
{
    if (premiere() != 1)
        return true;
    if (!texte().isEmpty())
        return false;
    // An empty first page (a template's) hides no text that follows it.
    const QStringList tous = textes();
    return std::all_of(tous.cbegin(), tous.cend(), [](const QString &t) { return t.isEmpty(); });
}

QStringList Livre::textes()
{
    const int n = nb_pages_;
    // In one pass; page by page when another program removed pages since the
    // book was read (the pass would skip them).
    const auto valeurs = jeu_->valeurs_correspondantes(Critere::et({}), champs_livre::texte, n);
    QStringList textes;
    textes.reserve(n);
    if (valeurs && valeurs->size() == n && jeu_->nombre() >= n) {
        for (const QVariant &v : *valeurs)
            textes << v.toString();
        return textes;
    }
    const Place avant = place();
    jeu_->premier();
    for (int i = 0; i < n; ++i) {
        textes << (jeu_->a_courant() ? texte() : QString());
        jeu_->suivant();
    }
    if (!avant.cle || !jeu_->aller_a_cle(*avant.cle))
        jeu_->aller_au_rang(qMin(avant.page, jeu_->nombre()));
    return textes;
}

std::optional<Livre::Marque> Livre::marque()
{
    return jeu_->marque();
}

std::optional<Livre::TextesMarques> Livre::textes_marques()
{
    std::optional<Marque> m = jeu_->marque();
    const auto valeurs = jeu_->valeurs_correspondantes(Critere::et({}), champs_livre::texte);
    if (!m || !valeurs || valeurs->size() != jeu_->nombre())
        return std::nullopt;
    TextesMarques lus{std::move(*m), {}};
    lus.textes.reserve(valeurs->size());
    for (const QVariant &v : *valeurs)
        lus.textes << v.toString();
    return lus;
}

void Livre::recompter()
{
    jeu_->rafraichir();
    nb_pages_ = jeu_->nombre();
    page_courante_ = nb_pages_;
    jeu_->dernier();
}

bool Livre::commencer_ajout()
{
    trop_grand_.clear();
    if (!jeu_->ajouter())
        return false;
    page_courante_ = ++nb_pages_;
    return true;
}

bool Livre::en_ajout() const
{
    return jeu_->en_ajout();
}

bool Livre::refuser_trop_grand(const QString &texte)
{
    trop_grand_ = refus_page_trop_grande(texte);
    return !trop_grand_.isEmpty();
}

bool Livre::enregistrer_ajout(const ContenuPage &page)
{
    const ContenuPage stockee = page_stockee(page);
    if (refuser_trop_grand(stockee.texte) || !jeu_->en_ajout())
        return false;
    for (const auto &[champ, v] : champs_de(stockee))
        if (!jeu_->ecrire(champ, v))
            return false;
    if (!jeu_->mettre_a_jour())
        return false;
    recompter();
    return true;
}

void Livre::annuler_ajout()
{
    trop_grand_.clear();
    jeu_->annuler();
    recompter();
}

bool Livre::echec_ecriture()
{
    // Its message outlives the moves back to the first page.
    if (!jeu_->erreur().isEmpty())
        echec_ = jeu_->erreur();
    jeu_->annuler();
    jeu_->premier();
    page_courante_ = nb_pages_ > 0 ? 1 : 0;
    return false;
}

bool Livre::ajouter_page(const QString &texte_donne)
{
    echec_.clear();
    const QString texte = texte_stocke(texte_donne);
    if (refuser_trop_grand(texte))
        return echec_ecriture();
    if (!jeu_->ajouter() || !jeu_->ecrire(champs_livre::texte, texte) || !jeu_->mettre_a_jour())
        return echec_ecriture();
    recompter();
    return true;
}

bool Livre::remplacer_texte(int numero, const QString &texte_donne)
{
    echec_.clear();
    const QString texte = texte_stocke(texte_donne);
    if (refuser_trop_grand(texte))
        return false;
    if (aller_a_page(numero) != numero || !jeu_->ecrire(champs_livre::texte, texte) || !jeu_->mettre_a_jour())
        return echec_ecriture();
    suivre_la_page();
    return true;
}

bool Livre::ajouter_pages(const QList<ContenuPage> &pages)
{
    trop_grand_.clear();
    QList<QVariantMap> lignes;
    lignes.reserve(pages.size());
    for (const ContenuPage &donnee : pages) {
        const ContenuPage p = page_stockee(donnee);
        if (refuser_trop_grand(p.texte))
            return false;
        QVariantMap ligne;
        for (const auto &[champ, v] : champs_de(p))
            if (v.isValid())
                ligne.insert(champ, v);
        lignes << ligne;
    }
    if (!jeu_->ajouter_lot(lignes))
        return false;
    recompter();
    return true;
}

bool Livre::enregistrer_modification(const ContenuPage &brouillon)
{
    echec_.clear();
    // The page has gone and the text kept for it is not written yet: the
    // teacher is asked again.
    if (refus_ == Conflit::introuvable)
        return false;
    const ContenuPage stockee = page_stockee(brouillon);
    if (refuser_trop_grand(stockee.texte))
        return false;
    // Only the fields the draft changes: another program's change to another
    // field is no conflict. Against what is pending too, so that a retry
    // writes what is typed now.
    for (const auto &[champ, v] : champs_de(stockee)) {
        const QString lu = jeu_->valeur(champ).toString();
        const bool meme = champ == champs_livre::fichier_wav ? son_lu(lu) == son_lu(v.toString()) : lu == v.toString();
        if (!meme && !jeu_->ecrire(champ, v))
            return false;
    }
    if (!jeu_->mettre_a_jour()) {
        refus_ = jeu_->conflit();
        // Refused by the engine before anything was written: said as the page
        // bound, or, the text within it, as the whole page past it.
        if (jeu_->trop_grande() && !refuser_trop_grand(jeu_->valeur(champs_livre::texte).toString()))
            echec_ = page_trop_grande(titre_livre(QFileInfo(jeu_->chemin()).fileName()),
                                      jeu_->valeur(champs_livre::fichier_image).toString(),
                                      jeu_->valeur(champs_livre::fichier_wav).toString());
        return false;
    }
    refus_ = Conflit::aucun;
    suivre_la_page();
    return true;
}

void Livre::suivre_la_page()
{
    // Another program may have inserted or removed pages: the page's place now.
    jeu_->relire_si_change();
    if (!jeu_->a_courant() && jeu_->nombre() > 0)
        jeu_->dernier();
    nb_pages_ = jeu_->nombre();
    if (jeu_->rang_courant() > 0)
        page_courante_ = jeu_->rang_courant();
}

bool Livre::garder_saisie(const ContenuPage &saisie)
{
    echec_.clear();
    const ContenuPage contenu = page_stockee(saisie);
    if (refus_ == Conflit::aucun || refuser_trop_grand(contenu.texte))
        return false;
    if (refus_ == Conflit::change && jeu_->ecraser()) {
        refus_ = Conflit::aucun;
        suivre_la_page();
        return true;
    }
    if (refus_ == Conflit::change && jeu_->conflit() != Conflit::introuvable) {
        echec_ = jeu_->erreur();
        return false;
    }
    // Gone: a new page at its place. The screen keeps the text meanwhile, so
    // that a write refused leaves the modification as it was.
    jeu_->annuler();
    if (!jeu_->inserer_a_la_place(page_courante_, champs_de(contenu))) {
        refus_ = Conflit::introuvable;
        echec_ = jeu_->erreur();
        return false;
    }
    refus_ = Conflit::aucun;
    nb_pages_ = jeu_->nombre();
    page_courante_ = jeu_->rang_courant();
    return true;
}

void Livre::abandonner_saisie()
{
    trop_grand_.clear();
    jeu_->annuler();
    refus_ = Conflit::aucun;
    suivre_la_page();
    const int page = page_courante_;
    suivre(place(), [page](int nombre) { return qMin(page, nombre); });
}

bool Livre::change_ailleurs() const
{
    return refus_ != Conflit::aucun || jeu_->conflit() != Conflit::aucun || supprime_ailleurs();
}

bool Livre::supprime_ailleurs() const
{
    return jeu_->disparu();
}

QString Livre::erreur() const
{
    if (!message_.isEmpty())
        return message_;
    if (!trop_grand_.isEmpty())
        return trop_grand_;
    // A file manager's rename is a move: the engine cannot tell it from a deletion.
    if (supprime_ailleurs())
        return QStringLiteral("Un autre programme a supprimé ou déplacé le livre « %1 » : votre texte n'y a pas été "
                              "enregistré.")
            .arg(titre_livre(QFileInfo(jeu_->chemin()).fileName()));
    // "Garder" refused by the file itself (disk full, read-only): that
    // cause, not the change the teacher chose to write over.
    if (refus_ != Conflit::aucun && !echec_.isEmpty())
        return echec_;
    switch (refus_ != Conflit::aucun ? refus_ : jeu_->conflit()) {
    case Conflit::change:
        return QStringLiteral("Un autre programme a changé cette page depuis que vous l'avez affichée : votre texte "
                              "n'a pas été enregistré.");
    case Conflit::introuvable:
        return QStringLiteral("Un autre programme a changé le livre : cette page n'y a pas été retrouvée, votre "
                              "texte n'a pas été enregistré.");
    case Conflit::aucun:
        break;
    }
    // A failure whose record set has since moved back keeps its cause here.
    return jeu_->erreur().isEmpty() ? echec_ : jeu_->erreur();
}

Livre::Conflit Livre::refus() const
{
    return refus_;
}

void Livre::abandonner_modification()
{
    trop_grand_.clear();
    refus_ = Conflit::aucun;
    jeu_->annuler();
}

Livre::Resultat Livre::inserer_page()
{
    trop_grand_.clear();
    if (page_courante_ < 1 || page_courante_ >= nb_pages_)
        return Resultat::rien;
    const int page = page_courante_;
    const std::optional<qint64> cle = jeu_->cle_courante();
    if (!cle || !jeu_->inserer_apres(*cle, {{champs_livre::texte, QStringLiteral(" ")},
                                           {champs_livre::fichier_image, QString()},
                                           {champs_livre::fichier_wav, QString()}}))
        return Resultat::echec;
    nb_pages_ = jeu_->nombre();
    page_courante_ = jeu_->rang_courant() > 0 ? jeu_->rang_courant() : page + 1;
    return Resultat::fait;
}

Livre::Resultat Livre::supprimer_page()
{
    trop_grand_.clear();
    if (nb_pages_ <= 1)
        return Resultat::rien;
    if (!jeu_->supprimer())
        return Resultat::echec;
    recompter();
    return Resultat::fait;
}

QString titre_livre(const QString &nom_fichier)
{
    return nom_fichier.section(u'.', 0, 0);
}

QImage lire_image_page(const QString &dossier_appli, const QString &nom_image)
{
    return lire_fichier_image(fichier_du_dossier(dossier_appli + QStringLiteral("images"), nom_image));
}
