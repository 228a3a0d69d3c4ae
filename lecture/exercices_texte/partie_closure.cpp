/*
 * Carries out the cloze with dragged words. disposer lays the captions and sets every label to Mot
 * with no errors. choisir_trous then makes blanks of the drawn labels and offers one answer per
 * blank, and deposer judges each drop of an answer on a label. The score and done counters are
 * reset only by choisir_trous, so disposer comes first and deposer after. The run is complete once
 * each blank is found or revealed.
 */
#include "partie_closure.h"

// Said in turn, one per right drop, in this order; num_felicitation_ keeps its place from one run
// to the next.
const QStringList PartieClosure::felicitations = {
    QStringLiteral("Bravo!!!"),     QStringLiteral("Bien!!!"), QStringLiteral("Juste!!!"),
    QStringLiteral("Excellent!!!"), QStringLiteral("Oui!!!"),  QStringLiteral("C'est ça!!!"),
    QStringLiteral("C'est exacte!!!"),
};

MessageFin message_fin_closure(const QString &eleve, int score_trous, int nb_trous)
{
    static const QString suite = QStringLiteral(
        "Si tu veux refaire l'exercice avec le même texte, clique sur les dés, si tu veux "
        "changer de texte ou faire un autre exercice, clique sur la flêche!");
    if (score_trous == nb_trous)
        return {QStringLiteral("Bravo ") + eleve
                    + QStringLiteral(", tu as terminé l'exercice! Tu as trouvé toutes les étiquettes!")
                    + suite,
                true};
    return {eleve + QStringLiteral(", tu as terminé l'exercice! Tu as trouvé ")
                + QString::number(score_trous) + QStringLiteral(" étiquettes!") + suite,
            false};
}

void PartieClosure::disposer(const QStringList &legendes)
{
    legendes_ = legendes;
    etats_ = QList<Etat>(legendes.size(), Etat::Mot);
    erreurs_ = QList<int>(legendes.size(), 0);
}

TirageTrous PartieClosure::choisir_trous(const std::function<double()> &hasard)
{
    score_trous_ = 0;
    nb_trous_faits_ = 0;
    nb_trous_ = nb_trous_pour(nb_etiquettes());
    reponses_.clear();
    const TirageTrous tirage = tirer_trous(legendes_, nb_trous_, legende_eligible_closure, limite_closure, hasard);
    for (int k : tirage.trous) {
        etats_[k] = Etat::Trou;
        // Answer k belongs to the k-th drawn blank; its caption is padded with a blank on each
        // side, so mot() gives back the caption stripped.
        reponses_.append({QLatin1Char(' ') + legendes_.at(k) + QLatin1Char(' '), true, true});
    }
    return tirage;
}

PartieClosure::Depot PartieClosure::deposer(int reponse, int etiquette, const QString &eleve)
{
    Depot d;
    // An index out of range, a label that is not an open blank, or an answer already used or
    // disabled gives a Depot of genre Aucun and changes nothing.
    if (reponse < 0 || reponse >= reponses_.size() || !est_trou(etiquette))
        return d;
    Reponse &r = reponses_[reponse];
    if (!r.visible || !r.active)
        return d;

    // Both sides are stripped and compared as words, so two blanks with the same word accept each
    // other's answer.
    if (r.mot() == sans_espaces_autour(legendes_.at(etiquette))) {
        d.genre = Depot::Juste;
        etats_[etiquette] = Etat::Trouve;
        // Cycles 1 to 7: from 0 it gives 1, and after 7 it wraps to 1 (7 % 7 + 1).
        num_felicitation_ = num_felicitation_ % felicitations.size() + 1;
        d.felicitation = felicitations.at(num_felicitation_ - 1);
        r.visible = false;
        ++score_trous_;
        ++nb_trous_faits_;
        // Counts the blanks done before this one, revealed ones included, so the third blank done
        // gives 2.
        d.bonus = nb_trous_faits_ - 1;
    } else {
        d.genre = Depot::Faux;
        // The number of wrong drops already made on this blank, 0 to 2; it picks the ordinal, so
        // the third says "dernier".
        const int e = erreurs_.at(etiquette);
        static const char *const ordinaux[] = {"premier ", "deuxième ", "dernier "};
        d.correction.append({EtapeCorrection::Dire,
                             QStringLiteral(" Non, c'est l'étiquette: ") + legendes_.at(etiquette)
                                 + QStringLiteral(".") + QStringLiteral(" C'est ton ")
                                 + QString::fromUtf8(ordinaux[e]) + QStringLiteral("essai!")});
        if (e == 1) {
            d.correction.append({EtapeCorrection::Dire, QStringLiteral("Regarde bien, je vais afficher le mot!")});
            d.correction.append({EtapeCorrection::AfficherMot, QString()});
        }
        erreurs_[etiquette] = e + 1;
        // At the third wrong drop the blank is revealed. Its counter goes back to 0, and it counts
        // as done but not scored. The first answer with the same word is disabled but stays
        // visible, and its index is reported.
        if (e + 1 == 3) {
            d.correction.append({EtapeCorrection::Dire, QStringLiteral(" Voilà la réponse!")});
            erreurs_[etiquette] = 0;
            ++nb_trous_faits_;
            etats_[etiquette] = Etat::Revele;
            d.revele = true;
            const QString mot = sans_espaces_autour(legendes_.at(etiquette));
            for (int i = 0; i < reponses_.size(); ++i) {
                if (reponses_.at(i).mot() == mot) {
                    reponses_[i].active = false;
                    d.reponse_desactivee = i;
                    break;
                }
            }
        }
    }
    // Checked after both branches, so a reveal can end the run too.
    if (complete())
        d.fin = message_fin_closure(eleve, score_trous_, nb_trous_);
    return d;
}
