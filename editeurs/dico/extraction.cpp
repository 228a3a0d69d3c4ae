/*
 * Turns what is typed into either a search over the dictionary or a filter over the list already
 * shown. chercher either narrows resultats_ through affiner_entrees, or builds a pattern with
 * motif_extraction and asks the dictionary through mots_du_dico. mots_du_dico opens or rereads
 * dico_ before each question and keeps any error in erreur_. Letter and theme results are stored
 * with a space on each side, and refining strips those spaces again. Every result list is sorted
 * before it replaces resultats_ and sets nb_trouves_.
 */
#include "extraction.h"

#include "base/motif_comme.h"
#include "texte/espaces.h"
#include "texte/tri.h"

std::optional<int> longueur_tapee(const QString &lg)
{
    if (lg.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int n = lg.toInt(&ok);
    // A number too big for int makes toInt fail, so it also gives 0: "21" gives 0, "0" gives 0,
    // "7" gives 7.
    if (!ok || n < 1 || n > longueur_max_extraction)
        return 0;
    return n;
}

QString motif_extraction(SorteRecherche sorte, const QString &lettres, int longueur)
{
    const QString litteral = echapper_motif(lettres);
    switch (sorte) {
    case SorteRecherche::commence:
        return litteral + u'*';
    case SorteRecherche::contient:
        return u'*' + litteral + u'*';
    case SorteRecherche::termine:
        return u'*' + litteral;
    case SorteRecherche::longueur:
        break;
    }
    // One "?" per character: exactly that many.
    return QString(longueur, u'?');
}

QStringList affiner_entrees(const QStringList &entrees, SorteRecherche sorte, const QString &lettres, int longueur)
{
    QStringList gardees;
    for (const QString &e : entrees) {
        // Entries may carry the padding spaces that chercher adds, so the tests run on the trimmed
        // text, and the trimmed text is what is kept.
        const QString nue = sans_espaces_autour(e);
        bool garde = false;
        switch (sorte) {
        case SorteRecherche::commence: garde = nue.startsWith(lettres); break;
        case SorteRecherche::contient: garde = e.contains(lettres); break;
        case SorteRecherche::termine: garde = nue.endsWith(lettres); break;
        // " chat " trims to "chat", which is kept for a length of 4.
        case SorteRecherche::longueur: garde = nue.size() == longueur; break;
        }
        if (garde)
            gardees << nue;
    }
    return gardees;
}

std::optional<QStringList>
ExtractionMots::mots_du_dico(const std::function<std::optional<QStringList>(Dictionnaire &)> &question)
{
    // Cleared first, so erreur() reports only this call's failure.
    erreur_.clear();
    // An open dictionary is reread so that words added meanwhile are seen. A closed one is opened
    // from the application folder.
    const bool pret = dico_.ouvert() ? dico_.relire() : dico_.ouvrir(dossier_appli_);
    if (!pret) {
        erreur_ = dico_.erreur();
        return std::nullopt;
    }
    // The question runs only on a ready dictionary. A nullopt answer counts as a failure, and the
    // dictionary's error is copied.
    auto mots = question(dico_);
    if (!mots)
        erreur_ = dico_.erreur();
    return mots;
}

bool ExtractionMots::chercher(SorteRecherche sorte, const QString &lettres_tapees, int longueur, bool affiner)
{
    const QString lettres = sans_espaces_autour(lettres_tapees);
    // A length search needs a positive length and the other searches need letters. Otherwise
    // nothing happens, the previous results stay, and the call still succeeds.
    if (sorte == SorteRecherche::longueur ? longueur < 1 : lettres.isEmpty())
        return true;
    if (affiner) {
        // Refining narrows the current list without touching the dictionary, so this path cannot
        // fail.
        resultats_ = affiner_entrees(resultats_, sorte, lettres, longueur);
        trier_liste(resultats_);
        nb_trouves_ = int(resultats_.size());
        return true;
    }
    const QString motif = motif_extraction(sorte, lettres, longueur);
    auto mots = mots_du_dico([&](Dictionnaire &d) { return d.mots_comme(motif); });
    if (!mots)
        return false;
    // Letter searches are shown framed by spaces. Length results stay bare.
    if (sorte != SorteRecherche::longueur)
        for (QString &m : *mots)
            m = u' ' + m + u' ';
    trier_liste(*mots);
    resultats_ = std::move(*mots);
    nb_trouves_ = int(resultats_.size());
    return true;
}

bool ExtractionMots::chercher_theme(const QString &theme)
{
    if (theme.isEmpty())
        return true;
    auto mots = mots_du_dico([&](Dictionnaire &d) { return d.mots_du_theme(theme); });
    if (!mots)
        return false;
    for (QString &m : *mots)
        m = u' ' + m + u' ';
    trier_liste(*mots);
    resultats_ = std::move(*mots);
    nb_trouves_ = int(resultats_.size());
    return true;
}
