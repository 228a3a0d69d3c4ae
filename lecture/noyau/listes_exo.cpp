#include "listes_exo.h"

#include "base/eleves.h"
#include "texte/tri.h"

bool listes_exo::ouvrir(const QString &dossier_appli)
{
    const bool ok = ouvrir_eleves(m_jeu, dossier_appli);
    m_erreur = m_jeu.erreur();
    return ok;
}

QStringList listes_exo::groupes()
{
    if (!m_jeu.est_ouvert())
        return {};  // m_erreur still tells why
    if (!m_jeu.rafraichir()) {
        m_erreur = m_jeu.erreur();
        return {};
    }
    QStringList liste = lister_groupes(m_jeu).value_or(QStringList());
    m_erreur = m_jeu.erreur();
    trier_liste(liste);
    return liste;
}

QStringList listes_exo::eleves(const QString &groupe)
{
    if (!m_jeu.est_ouvert())
        return {};
    QStringList liste = lister_eleves(m_jeu, groupe).value_or(QStringList());
    m_erreur = m_jeu.erreur();
    trier_liste(liste);
    return liste;
}
