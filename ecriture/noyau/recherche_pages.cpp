#include "recherche_pages.h"

#include "etat_gravon.h"
#include "base/livre.h"
#include "texte/espaces.h"
#include "texte/majuscules.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace {

// The upper-cased texts of pages 1 to n.
QStringList textes_des_pages(Livre &livre, int n)
{
    QStringList textes = livre.textes().mid(0, n);
    for (QString &t : textes)
        t = majuscules(t);
    textes.resize(n);
    return textes;
}

// The same, kept from the last search while the book is unchanged.
const QStringList &textes_a_parcourir(Livre &livre, EtatGravon &etat, int n)
{
    TextesRecherche &memo = etat.textes_recherche;
    // Marked before the read: a write landing in between makes the next search read again.
    std::optional<Livre::Marque> marque = livre.marque();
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
        memo.textes = textes_des_pages(livre, n);
        memo.marque = std::move(marque);
    }
    return memo.textes;
}

} // namespace

void lire_textes_a_l_avance(const Livre &livre, EtatGravon &etat)
{
    auto a_l_avance = std::make_shared<LectureAnticipee>();
    // A set of its own on the book, read on that thread only; marked before the
    // read as the search marks its own.
    auto lire = [chemin = livre.chemin()] {
        TextesRecherche lus;
        Livre sur_le_fil;
        if (!sur_le_fil.ouvrir(chemin))
            return lus;
        if (std::optional<Livre::TextesMarques> textes = sur_le_fil.textes_marques()) {
            lus.marque = std::move(textes->marque);
            lus.textes = std::move(textes->textes);
            for (QString &t : lus.textes)
                t = majuscules(t);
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

bool chercher_page_mot(Livre &livre, EtatGravon &etat, const QString &mot)
{
    const std::optional<QString> motif = motif_recherche(mot);
    if (!motif)
        return false;
    if (motif == etat.mot_cherche) {
        chercher_page_suivante(livre, etat);
        return true;
    }
    etat.mot_cherche = motif;
    const int trouvee =
        premiere_page_contenant(textes_a_parcourir(livre, etat, livre.nb_pages()), *motif, livre.page_courante());
    // None: the page shown again, as the book now stands.
    livre.aller_a_page(trouvee ? trouvee : livre.page_courante());
    return true;
}

void chercher_page_suivante(Livre &livre, EtatGravon &etat)
{
    if (!etat.mot_cherche)
        return;
    const int trouvee = page_suivante_contenant(textes_a_parcourir(livre, etat, livre.nb_pages()),
                                                *etat.mot_cherche, livre.page_courante());
    livre.aller_a_page(trouvee ? trouvee : livre.page_courante());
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
