/*
 * Cuts each page into tokens, splits tokens into words and dashes, and counts each distinct word
 * in one entry of mots_. index_ maps a word's text to the place of its entry. nouveaux_page_ holds
 * the places first added on the current page, so the "D'abord" merge only looks back at a word
 * that is new on this page. An entry removed by a merge stays in mots_ marked retire and is
 * skipped by every view. Each view formats the remaining entries and then sorts the strings.
 */
#include "analyse_lexicale.h"

#include "base/livre.h"
#include "texte/decoupage.h"
#include "texte/tri.h"

#include <algorithm>
#include <future>

namespace {

QString a_droite(const QString &t, int largeur)
{
    // Pads on the left: "7" at width 4 becomes "   7". Longer text is kept whole.
    return t.size() >= largeur ? t : QString(largeur - t.size(), u' ') + t;
}

} // namespace

int AnalyseLexicale::compte(const QString &mot) const
{
    const auto i = index_.constFind(mot);
    return i == index_.cend() ? 0 : mots_[*i].compte;
}

void AnalyseLexicale::compter_mots(const QString &page)
{
    // Reset for each page, so a merge never reaches back into an earlier page.
    nouveaux_page_.clear();
    const qsizetype n = page.size();
    qsizetype pos = 0;
    while (pos < n) {
        if (!est_caractere_mot(page.at(pos))) {
            ++pos;
            continue;
        }
        const qsizetype debut = pos;
        pos = fin_mot(page, debut);
        // The token is cut to longueur_max_mot, but pos is already past the whole word, so the
        // cut-off rest is not counted as a new token.
        traiter(page.mid(debut, qMin(pos - debut, longueur_max_mot)));
    }
}

void AnalyseLexicale::traiter(QString jeton)
{
    // "D'" new on this page, then "abord": one word "D'abord".
    if (jeton == u"abord" && !nouveaux_page_.empty()) {
        Mot &precedent = mots_[nouveaux_page_.back()];
        if (precedent.texte.toUpper() == u"D'") {
            precedent.retire = true;
            // The merged "D'" leaves the index, so a later "D'" gets a new entry.
            index_.remove(precedent.texte);
            nouveaux_page_.pop_back();
            compter(precedent.texte + jeton);
            return;
        }
    }

    const qsizetype tiret = jeton.indexOf(u'-');
    if (tiret >= 0 && pronom_detache(QStringView(jeton).mid(tiret))) {
        compter(jeton.left(tiret));
        compter(QStringLiteral("-"));
        compter(jeton.mid(tiret + 1));
        return;
    }

    // The "-t-" form is only tried on tokens that hold a dash. t is where the first dash stands:
    // "a-t-il" gives t 1 and counts "a", "-", "t", "-", then goes on with "il".
    const qsizetype t = tiret < 0 ? -1 : position_t_euphonique(jeton);
    if (t >= 0) {
        compter(jeton.left(t));
        compter(QStringLiteral("-"));
        compter(QStringLiteral("t"));
        compter(QStringLiteral("-"));
        jeton = jeton.mid(t + 3);
    }

    // A dialogue dash written against its word is a dash of its own.
    if (jeton.size() > 2 && jeton.front() == u'-') {
        compter(QStringLiteral("-"));
        jeton.remove(0, 1);
    }
    compter(jeton);
}

void AnalyseLexicale::compter(const QString &morceau)
{
    // Empty pieces, such as the text before a leading dash, are not counted.
    if (!morceau.isEmpty())
        verifier(morceau);
}

void AnalyseLexicale::verifier(const QString &mot)
{
    const auto i = index_.constFind(mot);
    if (i != index_.cend()) {
        ++mots_[*i].compte;
        return;
    }
    // The new word's place is the index push_back is about to give it.
    const int place = int(mots_.size());
    mots_.push_back({mot, 1, false});
    index_.insert(mot, place);
    nouveaux_page_.push_back(place);
}

template<typename Format> QStringList AnalyseLexicale::vue(Format format) const
{
    QStringList entrees;
    // index_ holds exactly the entries that are not retire, which are the ones appended.
    entrees.reserve(index_.size());
    for (const Mot &m : mots_) {
        if (!m.retire)
            entrees.append(format(m));
    }
    trier_liste(entrees);
    return entrees;
}

QStringList AnalyseLexicale::vue_alphabetique() const
{
    return vue([](const Mot &m) {
        // "chat" gives three spaces, "chat", 16 spaces of padding, a space and its count. Words of
        // 20 characters or more get no padding.
        QString e = QStringLiteral("   ") + m.texte;
        if (m.texte.size() < 20)
            e.append(QString(20 - m.texte.size(), u' '));
        return e + u' ' + QString::number(m.compte);
    });
}

QStringList AnalyseLexicale::vue_frequence() const
{
    return vue([](const Mot &m) { return a_droite(QString::number(m.compte), 4) + u'-' + m.texte; });
}

QStringList AnalyseLexicale::vue_longueur() const
{
    return vue([](const Mot &m) {
        return a_droite(QString::number(m.texte.size()), 4) + QStringLiteral("- ") + m.texte;
    });
}

AnalyseLexicale::Vues AnalyseLexicale::vues() const
{
    // Two views are built on other threads while this one builds the alphabetical view. Each get()
    // waits for its view, and all three only read mots_.
    auto frequence = std::async(std::launch::async, [this] { return vue_frequence(); });
    auto longueur = std::async(std::launch::async, [this] { return vue_longueur(); });
    Vues v;
    v.alphabetique = vue_alphabetique();
    v.frequence = frequence.get();
    v.longueur = longueur.get();
    return v;
}

AnalyseLexicale analyser_livre(Livre &livre)
{
    AnalyseLexicale analyse;
    // Every text the book gives is counted, in order, into one analysis.
    for (const QString &texte : livre.textes())
        analyse.compter_mots(texte);
    return analyse;
}
