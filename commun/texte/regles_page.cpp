#include "regles_page.h"

#include "decoupage.h"

RefusPage verifier_nouvelle_page(const QString &texte)
{
    if (texte.isEmpty())
        return RefusPage::vide;
    if (texte.contains(u'#'))
        return RefusPage::diese;
    if (decouper_texte(texte, ModeFinDeLigne::edition).size() > jetons_max_page)
        return RefusPage::trop_long;
    return RefusPage::aucun;
}

RefusPage verifier_page_modifiee(const QString &texte)
{
    return texte.contains(u'#') ? RefusPage::diese : RefusPage::aucun;
}
