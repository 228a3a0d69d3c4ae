/*
 * Keeps one run of the label-placing exercise, where labels are dropped on the slots of a sentence
 * or word, and builds the end messages. commencer() must come first: it fills the labels, their
 * visibility and the slot captions, then deposer() judges each drop and keeps the score. The two
 * rule sets differ in the empty caption, how a filled slot shows the word, and the correction
 * prefix.
 */
#include "partie_rangement.h"

const regles_rangement rangement_phrase{QString(8, u' '), false, QStringLiteral("Non! Ici c'est le mot, ")};
const regles_rangement rangement_syllabes{QString(5, u' '), true, QStringLiteral("Non! Ici c'est la syllabe, ")};

const QString message_tous_les_mots = QStringLiteral("Tu as rangé tous les mots! Clique sur la flêche!");

void PartieRangement::commencer(const elements_rangement &e)
{
    elements_ = e;
    etiquettes_ = ::legendes_etiquettes(e);
    // Only the first nb_a_placer labels start visible; the labels past them stay hidden from the
    // start.
    visibles_ = QList<bool>(e.nb_elements(), false);
    for (int i = 0; i < e.nb_a_placer(); ++i)
        visibles_[i] = true;
    cases_.clear();
    for (const QString &j : e.jetons)
        cases_.append(est_signe(j) ? j : regles_.case_vide);
    score_ = 0;
    nb_justes_ = 0;
    nb_erreurs_ = 0;
}

PartieRangement::Depot PartieRangement::deposer(int etiquette, int case_)
{
    Depot d;
    if (!etiquette_visible(etiquette) || !case_vide(case_))
        return d;
    const QString &legende = etiquettes_.at(etiquette);
    const QString &jeton = elements_.jetons.at(case_);
    // A label matches when it is the token framed by single spaces, for example token "chat" and
    // label " chat ".
    if (legende == QLatin1Char(' ') + jeton + QLatin1Char(' ')) {
        d.genre = Depot::Juste;
        cases_[case_] = regles_.case_sans_espaces ? jeton : legende;
        visibles_[etiquette] = false;
        ++score_;
        ++nb_justes_;
        d.figure = nb_justes_;
        d.fin = fini();
    } else {
        d.genre = Depot::Faux;
        ++nb_erreurs_;
        // The score never goes below 0, while nb_erreurs_ counts every wrong drop.
        if (score_ > 0)
            --score_;
        d.correction = regles_.correction + jeton;
    }
    return d;
}

std::optional<int> PartieRangement::note() const
{
    if (!fini())
        return std::nullopt;
    // Uses integer division: a score of 5 out of 8 gives 50 / 8 = 6.
    return 10 * score_ / nb_a_placer();
}

namespace {

const QString suite_phrase = QStringLiteral(
    "Si tu veux refaire l'exercice avec le même texte, clique sur les dés. Si tu veux changer de "
    "texte ou faire un autre exercice, clique sur la flêche!");
const QString suite_syllabes = QStringLiteral(
    "Si tu veux ranger un autre mot, clique sur les dés. Si tu veux faire un autre exercice, clique sur la flêche!");

} // namespace

QString message_fin_phrase(const QString &eleve, int nb_erreurs)
{
    // Only a run with no error is greeted with "Bravo", and the error count is written out only
    // from 2 upward.
    if (nb_erreurs == 0)
        return QStringLiteral("Bravo ") + eleve
               + QStringLiteral(", tu as terminé l'exercice! Tu as rangé les étiquettes sans faire d'erreur!") + suite_phrase;
    if (nb_erreurs == 1)
        return eleve + QStringLiteral(", tu as terminé l'exercice! Tu as rangé les étiquettes en faisant une erreur!")
               + suite_phrase;
    return eleve + QStringLiteral(", tu as terminé l'exercice! Tu as rangé les étiquettes en faisant ")
           + QString::number(nb_erreurs) + QStringLiteral(" erreurs!") + suite_phrase;
}

QString message_fin_syllabes(const QString &eleve, const QString &mot_entier, int nb_erreurs)
{
    const QString debut = eleve + QStringLiteral("! Tu as rangé les syllabes du mot, ") + mot_entier;
    if (nb_erreurs == 0)
        return QStringLiteral("Bravo ") + debut + QStringLiteral(" ,sans faire d'erreur!") + suite_syllabes;
    if (nb_erreurs == 1)
        return debut + QStringLiteral(" ,en faisant une erreur!") + suite_syllabes;
    return debut + QStringLiteral(" ,en faisant ") + QString::number(nb_erreurs) + QStringLiteral(" erreurs!")
           + suite_syllabes;
}
