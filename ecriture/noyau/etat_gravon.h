#pragma once

#include "appli/etat_appli.h"
#include "base/copie_modele.h"
#include "base/livre.h"

#include <memory>

#include <QString>

#include <optional>

// The upper-cased texts of the open book's pages that the searches walk, read
// again only once the book changed: a large book is not read at every search.
struct TextesRecherche {
    std::optional<Livre::Marque> marque;
    QStringList textes;
    // The same read on a thread of its own once the book was opened
    // (lire_textes_a_l_avance); taken by the next search.
    std::shared_ptr<struct LectureAnticipee> a_l_avance;
};

// What the writing workshop's screens share for the whole run: the open book's
// name (its page and count are its door's), the search under way, the voice's state and the password codes.
// Start-up owns the one object and hands it to each screen it opens; everything
// runs on the one user-interface thread.
struct EtatGravon : EtatAppli {
    QString base_courante = nom_modele_livre; // book open in the page view
    std::optional<QString> mot_cherche;  // upper-case search pattern; none since the book was opened
    TextesRecherche textes_recherche;
    bool clic_sonore = false;            // a pressed page word is spoken
    int parole_absente = 0;              // -1: the speech engine did not start

    QString chemin(const QString &nom) const { return dossier_appli + nom; }
    bool parole_disponible() const { return parole_absente != -1; }
    // The template is open: no book was accepted yet.
    bool modele_ouvert() const { return base_courante == nom_modele_livre; }
};
