/*
 * Keeps the sentence-without-spaces exercise apart from any screen. PartieSansEspaces splits the
 * text into sentences once. ouvrir and phrase_suivante then pick, through chercher and prendre, a
 * sentence of three or more words, and corriger compares the pupil's words with it. TexteACouper
 * follows the text box's edits, each going through changer so that the caret lands one past the
 * edit. message_correction and dessiner_correction turn a Correction into what is said and drawn.
 */
#include "partie_sans_espaces.h"

#include "exercices/decoupage_phrases.h"

#include <algorithm>

void TexteACouper::changer(const QString &texte, int position_curseur)
{
    texte_ = texte;
    // Every change puts the caret one character after where the edit stood.
    position_curseur_ = position_curseur + 1;
    // Capped at the text's length, so a change at the very end leaves the caret at the end, not
    // past it.
    curseur_ = std::min<int>(position_curseur_, int(texte_.size()));
}

void TexteACouper::remplacer(const QString &texte)
{
    // Reuses the last edit's place, so the new caret is one past it, and position_curseur_ moves
    // on by one at each call.
    changer(texte, position_curseur_);
}

void TexteACouper::placer_curseur(int position)
{
    curseur_ = std::clamp<int>(position, 0, int(texte_.size()));
}

void TexteACouper::espace(int curseur)
{
    const int p = std::clamp<int>(curseur, 0, int(texte_.size()));
    // Example: "lechat" with the caret at 3 becomes "lec hat", with the caret at 4, just after the
    // new blank.
    changer(texte_.first(p) + QLatin1Char(' ') + texte_.sliced(p), p);
}

void TexteACouper::retour_arriere(int curseur)
{
    const int p = std::clamp<int>(curseur, 0, int(texte_.size()));
    position_curseur_ = p;
    curseur_ = p;
    if (p > 0 && texte_.at(p - 1) == u' ') {
        changer(texte_.first(p - 1) + texte_.sliced(p), p);
        // The removed blank's place, not the usual one after a change.
        curseur_ = p - 1;
    }
}

void TexteACouper::clic(int curseur)
{
    const int p = std::clamp<int>(curseur, 0, int(texte_.size()));
    // A blank at p is removed, and changer then puts the caret at p + 1, capped at the new length.
    if (p < texte_.size() && texte_.at(p) == u' ')
        changer(texte_.first(p) + texte_.sliced(p + 1), p);
    else
        changer(texte_.first(p) + QLatin1Char(' ') + texte_.sliced(p), p);
}

QString message_correction(const QString &eleve, int F, int M, int note)
{
    QString debut;
    if (note == 10)
        debut = QStringLiteral("Bravo ") + eleve + QStringLiteral(", Tu as découpé la phrase sans faire d'erreur!");
    else if (F == 0)
        debut = eleve + QStringLiteral(", tu n'as trouvé aucun mot!");
    else if (F < M)
        // Two blanks before the count. The message is only spoken (message_fin),
        // where they sound as one: the extra blank changes nothing heard and keeps
        // the text the workshop has always said.
        debut = eleve + QStringLiteral(", tu as trouvé  ") + QString::number(F) + QStringLiteral(" mots!");
    return debut + QStringLiteral("Si tu veux découper une autre phrase, clique sur les dés, si tu veux faire "
                                  "un autre exercice, clique sur la flêche!");
}

QList<MorceauDessin> dessiner_correction(const Correction &c, const QStringList &mots_phrase,
                                         const QString &ponctuation,
                                         const std::function<int(const QString &)> &largeur)
{
    QList<MorceauDessin> dessin;
    int ligne = 0;
    // The `couleur` parameter is overwritten by each word, so the final mark takes the last word's
    // colour, or the given default when the row has no word.
    auto rangee = [&](const QStringList &mots, const auto &couleur_de, QColor couleur) {
        int x = 0;
        for (int i = 0; i < mots.size(); ++i) {
            const QString texte = QLatin1Char(' ') + mots.at(i);
            const int l = largeur(texte);
            couleur = couleur_de(i);
            // The test comes before placing: a word whose end would pass 6000 twips moves to x = 0
            // on the next line.
            if (x + l > limite_ligne_correction) {
                ++ligne;
                x = 0;
            }
            dessin.append({texte, x, ligne, couleur});
            x += l;
        }
        if (!ponctuation.isEmpty())
            dessin.append({ponctuation, x, ligne, couleur});
        ++ligne;
    };
    rangee(c.mots_eleve, [&](int i) { return c.trouves.at(i) ? noir_trouve : rouge_pas_trouve; }, noir_trouve);
    rangee(mots_phrase, [](int) { return vert_modele; }, vert_modele);
    return dessin;
}

PartieSansEspaces::PartieSansEspaces(const QString &texte) : phrases_(decouper_phrases(texte)) {}

void PartieSansEspaces::prendre(int i)
{
    courante_ = i;
    phrase_ = phrases_.at(i);
    mots_ = decouper_mots(phrase_);
    // The next search starts just after this sentence and wraps to 0 after the last one.
    num_phrase_ = (i + 1) % int(phrases_.size());
}

bool PartieSansEspaces::chercher(int essais)
{
    const int n = int(phrases_.size());
    // Tries `essais` indices in turn from num_phrase_, modulo the count. Example with four
    // sentences and num_phrase_ at 3: 3, 0, 1, 2.
    for (int k = 0; k < essais; ++k) {
        const int i = (num_phrase_ + k) % n;
        if (decouper_mots(phrases_.at(i)).size() >= 3) {
            prendre(i);
            return true;
        }
    }
    return false;
}

bool PartieSansEspaces::ouvrir()
{
    num_phrase_ = 0;
    if (phrases_.isEmpty() || !chercher(int(phrases_.size()))) {
        mots_.clear();
        phrase_.clear();
        courante_ = -1;
        return false;
    }
    return true;
}

bool PartieSansEspaces::phrase_suivante()
{
    if (courante_ < 0)
        return ouvrir();
    // n − 1 tries cover every other sentence but never the current one. With a single sentence no
    // try is made and it stays.
    return chercher(int(phrases_.size()) - 1);
}

QString PartieSansEspaces::ponctuation() const
{
    return ponctuation_finale(phrase_);
}

QString PartieSansEspaces::texte_a_couper() const
{
    return oter_espaces(phrase_);
}

std::optional<Correction> PartieSansEspaces::corriger(const QString &texte_eleve, const QString &eleve) const
{
    // The guard also keeps M above zero for the division below.
    if (mots_.isEmpty())
        return std::nullopt;
    Correction c;
    c.mots_eleve = decouper_mots(texte_eleve);
    c.trouves = mots_trouves(mots_, c.mots_eleve);
    c.F = int(std::count(c.trouves.begin(), c.trouves.end(), true));
    c.M = int(mots_.size());
    // Whole-number division comes first: 3 of 4 words found gives 10 × 0 = 0, while F equal to M
    // gives 10.
    c.note = 10 * (c.F / c.M);
    c.message = message_correction(eleve, c.F, c.M, c.note);
    return c;
}
