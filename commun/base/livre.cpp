#include "livre.h"

#include "image_enregistrement.h"
#include "resoudre_nom.h"
#include "schemas.h"


bool ouvrir_livre(JeuEnregistrements &jeu, const QString &chemin)
{
    using namespace champs_livre;
    return jeu.ouvrir(chemin, table, {{texte, fichier_image, fichier_wav}, taille_page_max});
}

bool aller_a_la_page(JeuEnregistrements &jeu, int page)
{
    if (page < 1 || page > jeu.nombre())
        return false;
    if (!jeu.premier())
        return false;
    for (int i = 1; i < page; ++i)
        if (!jeu.suivant())
            return false;
    return true;
}

QString texte_page(const JeuEnregistrements &jeu)
{
    return jeu.valeur(champs_livre::texte).toString();
}

QString image_page(const JeuEnregistrements &jeu)
{
    return jeu.valeur(champs_livre::fichier_image).toString();
}

QString son_page(const JeuEnregistrements &jeu)
{
    const QString son = jeu.valeur(champs_livre::fichier_wav).toString();
    return son == u" " ? QString() : son;
}

bool livre_vide(JeuEnregistrements &jeu)
{
    if (!jeu.premier())
        return true;
    return texte_page(jeu).isEmpty();
}

QString titre_livre(const QString &nom_fichier)
{
    return nom_fichier.section(u'.', 0, 0);
}

QImage lire_image_page(const QString &dossier_appli, const QString &nom_image)
{
    return lire_fichier_image(fichier_du_dossier(dossier_appli + QStringLiteral("images"), nom_image));
}
