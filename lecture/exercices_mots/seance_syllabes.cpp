/*
 * Holds one visit of the syllables exercise: the remaining word lines, the line drawn, and the run
 * the caller owns. tirer() draws a line and restarts that run, and the other calls derive what is
 * spoken from the run's labels and elements.
 */
#include "seance_syllabes.h"

#include "texte/espaces.h"

void SeanceSyllabes::tirer(const std::function<double()> &hasard)
{
    ligne_mot_ = tire_syllabe(restants_, hasard);
    partie_.commencer(decouper_syllabes(ligne_mot_));
}

QString SeanceSyllabes::syllabe_dite(int etiquette)
{
    if (etiquette < 0 || etiquette >= partie_.legendes_etiquettes().size())
        return QString();
    // The line keeps the form without its end spaces from then on.
    ligne_mot_ = sans_espaces_autour(ligne_mot_);
    return syllabe_parlee(partie_.legendes_etiquettes().at(etiquette), ligne_mot_);
}

QList<syllabe_entendue> SeanceSyllabes::syllabes_a_dire() const
{
    if (partie_.fini())
        return {};
    return syllabes_a_entendre(partie_.elements().jetons, partie_.legendes_etiquettes());
}

SeanceSyllabes::Fin SeanceSyllabes::fin(const QString &eleve) const
{
    // Once the list is used up, the closing message replaces the word's end message and the dice
    // is not offered.
    if (!mots_restants())
        return {message_tous_les_mots, false};
    return {message_fin_syllabes(eleve, mot_entier(), partie_.nb_erreurs()), true};
}
