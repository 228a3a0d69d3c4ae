#include "recherche_pages.h"

#include "etat_gravon.h"
#include "pages_gravon.h"
#include "base/critere.h"
#include "base/jeu_enregistrements.h"
#include "base/livre.h"
#include "base/schemas.h"
#include "texte/espaces.h"
#include "texte/majuscules.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace {

// The upper-cased text of pages 1 to n, read in one pass; nothing when another
// program removed pages since the book was read (the pass would skip them).
std::optional<QStringList> textes_en_un_passage(JeuEnregistrements &data, int n)
{
    const auto valeurs = data.valeurs_correspondantes(Critere::et({}), champs_livre::texte);
    if (!valeurs || valeurs->size() != data.nombre())
        return std::nullopt;
    QStringList textes;
    textes.reserve(n);
    for (int i = 0; i < n; ++i)
        textes << majuscules(valeurs->at(i).toString());
    return textes;
}

// The same, record by record when the pass cannot serve.
QStringList textes_des_pages(JeuEnregistrements &data, int n)
{
    if (std::optional<QStringList> textes = textes_en_un_passage(data, n))
        return std::move(*textes);
    QStringList textes;
    textes.reserve(n);
    data.premier();
    for (int i = 0; i < n; ++i) {
        textes << (data.a_courant() ? majuscules(texte_page(data)) : QString());
        data.suivant();
    }
    return textes;
}

// The same, kept from the last search while the book is unchanged.
const QStringList &textes_a_parcourir(JeuEnregistrements &data, EtatGravon &etat, int n)
{
    TextesRecherche &memo = etat.textes_recherche;
    // Marked before the read: a write landing in between makes the next search read again.
    std::optional<JeuEnregistrements::Marque> marque = data.marque();
    if (memo.a_l_avance) {
        // Read since the book was opened: as good as a read now when the marks agree.
        TextesRecherche lus = memo.a_l_avance->lecture.get();
        memo.a_l_avance.reset();
        if (lus.marque) {
            memo.marque = std::move(lus.marque);
            memo.textes = std::move(lus.textes);
        }
    }
    if (!marque || marque != memo.marque || memo.textes.size() != n) {
        memo.textes = textes_des_pages(data, n);
        memo.marque = std::move(marque);
    }
    return memo.textes;
}

// Pages the walks may visit: never past the last record.
int pages_parcourues(const JeuEnregistrements &data, const EtatGravon &etat)
{
    return std::min(etat.nb_pages, data.nombre());
}

} // namespace

void lire_textes_a_l_avance(const JeuEnregistrements &data, EtatGravon &etat)
{
    auto a_l_avance = std::make_shared<LectureAnticipee>();
    // A set of its own on the book, read on that thread only; marked before the
    // read as the search marks its own.
    auto lire = [chemin = data.chemin()] {
        TextesRecherche lus;
        JeuEnregistrements livre;
        if (!ouvrir_livre(livre, chemin))
            return lus;
        std::optional<JeuEnregistrements::Marque> marque = livre.marque();
        std::optional<QStringList> textes = textes_en_un_passage(livre, livre.nombre());
        if (marque && textes) {
            lus.marque = std::move(marque);
            lus.textes = std::move(*textes);
        }
        return lus;
    };
    try {
        a_l_avance->lecture = std::async(std::launch::async, std::move(lire));
    } catch (const std::system_error &) {
        a_l_avance.reset();  // no thread to be had: the first search reads them
    }
    // A read still under way for the book opened before is waited for here.
    etat.textes_recherche.a_l_avance = std::move(a_l_avance);
}

std::optional<QString> motif_recherche(const QString &mot)
{
    QString motif = mot;
    const bool etoile_debut = motif.startsWith(u'*');
    const bool etoile_fin = motif.endsWith(u'*');
    if (etoile_debut && !etoile_fin) {
        motif = motif.mid(1) + QLatin1Char(' ');
    } else if (etoile_fin && !etoile_debut) {
        motif = QLatin1Char(' ') + motif.chopped(1);
    } else if (etoile_debut && etoile_fin) {
        if (motif.size() < 2)
            return std::nullopt;
        motif = sans_espaces_autour(motif.mid(1, motif.size() - 2));
    }
    return motif.toUpper();
}

bool chercher_page_mot(JeuEnregistrements &data, EtatGravon &etat, const QString &mot)
{
    const std::optional<QString> motif = motif_recherche(mot);
    if (!motif)
        return false;
    if (motif == etat.mot_cherche) {
        chercher_page_suivante(data, etat);
        return true;
    }
    etat.mot_cherche = motif;
    const int trouvee = premiere_page_contenant(textes_a_parcourir(data, etat, pages_parcourues(data, etat)), *motif,
                                                etat.page_courante);
    if (trouvee)
        etat.page_courante = trouvee;
    placer_page(data, etat);
    return true;
}

void chercher_page_suivante(JeuEnregistrements &data, EtatGravon &etat)
{
    if (!etat.mot_cherche)
        return;
    const int trouvee = page_suivante_contenant(textes_a_parcourir(data, etat, pages_parcourues(data, etat)),
                                                *etat.mot_cherche, etat.page_courante);
    if (trouvee)
        etat.page_courante = trouvee;
    placer_page(data, etat);
}

int premiere_page_contenant(const QStringList &textes, const QString &motif, int sauf)
{
    for (int i = 0; i < textes.size(); ++i)
        if (i + 1 != sauf && textes.at(i).contains(motif))
            return i + 1;
    return 0;
}

int page_suivante_contenant(const QStringList &textes, const QString &motif, int depuis)
{
    const int n = int(textes.size());
    if (n == 0)
        return 0;
    // From the page after `depuis` round to `depuis` itself, looked at last.
    for (int k = 1; k <= n; ++k) {
        const int page = (std::clamp(depuis, 0, n) + k - 1) % n + 1;
        if (textes.at(page - 1).contains(motif))
            return page;
    }
    return 0;
}
