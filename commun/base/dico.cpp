#include "dico.h"

#include "champs_dico.h"
#include "jeu_enregistrements.h"
#include "motif_comme.h"

#include <QDir>

using namespace champs_dico;

namespace {

Critere critere_mot(const QString &m)
{
    return Critere::egal(mot, m);
}

Critere critere_du_theme(const QString &t)
{
    return Critere::comme(theme, u'*' + echapper_motif(t) + u'*');
}

Critere a_image()
{
    return Critere::non_vide(icone_integree);
}

Critere a_image_ou_son()
{
    return Critere::ou({a_image(), Critere::non_vide(fichier_son_associe)});
}

Critere marque_o()
{
    return Critere::egal(mot_marque, QStringLiteral("O"));
}

QVariant texte_ou_vide(const QString &texte)
{
    return texte.isEmpty() ? QVariant() : QVariant(texte);
}

QVariant octets_ou_vide(const QByteArray &octets)
{
    return octets.isEmpty() ? QVariant() : QVariant(octets);
}

QVariant nombre_ou_vide(std::optional<qint64> n)
{
    return n ? QVariant(*n) : QVariant();
}

std::optional<QStringList> textes(const std::optional<QVariantList> &valeurs)
{
    if (!valeurs)
        return std::nullopt;
    QStringList liste;
    liste.reserve(valeurs->size());
    for (const QVariant &v : *valeurs)
        liste << v.toString();
    return liste;
}

} // namespace

Dictionnaire::Dictionnaire() : jeu_(std::make_unique<JeuEnregistrements>()) {}

Dictionnaire::~Dictionnaire() = default;

bool Dictionnaire::ouvert() const
{
    return jeu_->est_ouvert();
}

QString Dictionnaire::chemin() const
{
    return jeu_->chemin();
}

QString Dictionnaire::erreur() const
{
    return jeu_->erreur();
}

int Dictionnaire::nombre() const
{
    return jeu_->nombre();
}

bool Dictionnaire::a_courant() const
{
    return jeu_->cle_courante().has_value();
}

bool Dictionnaire::premier()
{
    return jeu_->premier();
}

bool Dictionnaire::dernier()
{
    return jeu_->dernier();
}

bool Dictionnaire::ouvrir(const QString &dossier_appli)
{
    return jeu_->ouvrir(QDir(dossier_appli).filePath(nom_base_dico), table);
}

void Dictionnaire::fermer()
{
    jeu_->fermer();
}

bool Dictionnaire::relire()
{
    return jeu_->rafraichir();
}

std::optional<QStringList> Dictionnaire::mots()
{
    if (!ouvert())
        return std::nullopt;
    return textes(jeu_->valeurs_correspondantes(Critere::et({}), mot));
}

std::optional<QStringList> Dictionnaire::mots_du_theme(const QString &t)
{
    if (!ouvert())
        return std::nullopt;
    return textes(jeu_->valeurs_correspondantes(critere_du_theme(t), mot));
}

std::optional<QList<MotDico>> Dictionnaire::images_du_theme(const QString &t, int maximum)
{
    if (!ouvert())
        return std::nullopt;
    const Critere critere = Critere::et({critere_du_theme(t), a_image()});
    const std::optional<QVariantList> mots = jeu_->valeurs_correspondantes(critere, mot, maximum);
    if (!mots)
        return std::nullopt;
    const std::optional<QVariantList> icones = jeu_->valeurs_correspondantes(critere, icone_integree, maximum);
    if (!icones)
        return std::nullopt;
    QList<MotDico> images;
    const qsizetype n = std::min(mots->size(), icones->size());
    images.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        MotDico m;
        m.mot = mots->at(i).toString();
        m.image = icones->at(i).toByteArray();
        images.append(std::move(m));
    }
    return images;
}

std::optional<QStringList> Dictionnaire::mots_comme(const QString &motif)
{
    if (!ouvert())
        return std::nullopt;
    return textes(jeu_->valeurs_correspondantes(Critere::comme(mot, motif), mot));
}

static std::optional<QString> champ_du_premier(JeuEnregistrements &jeu, const QString &motif, const QString &champ)
{
    if (!jeu.est_ouvert())
        return std::nullopt;
    const std::optional<QVariantList> valeurs = jeu.valeurs_correspondantes(Critere::comme(mot, motif), champ, 1);
    if (!valeurs || valeurs->isEmpty())
        return std::nullopt;
    return valeurs->first().toString();
}

std::optional<QString> Dictionnaire::article_comme(const QString &motif)
{
    return champ_du_premier(*jeu_, motif, determinant);
}

std::optional<QString> Dictionnaire::theme_comme(const QString &motif)
{
    return champ_du_premier(*jeu_, motif, theme);
}

std::optional<QStringList> Dictionnaire::mots_avec_image()
{
    if (!ouvert())
        return std::nullopt;
    return textes(jeu_->valeurs_correspondantes(a_image(), mot));
}

std::optional<QStringList> Dictionnaire::mots_dictee(const QString &theme_choisi)
{
    if (!ouvert())
        return std::nullopt;
    Critere critere = Critere::et({a_image(), critere_du_theme(theme_choisi)});
    if (theme_choisi.isEmpty())
        critere = Critere::et({a_image(), Critere::au_moins(categorie, 1)});
    else if (theme_choisi == theme_mots_marques)
        critere = Critere::et({marque_o(), a_image_ou_son()});
    return textes(jeu_->valeurs_correspondantes(critere, mot));
}

std::optional<int> Dictionnaire::nb_mots_theme(const QString &t)
{
    if (!ouvert())
        return std::nullopt;
    const Critere critere = Critere::et({t == theme_mots_marques ? marque_o() : critere_du_theme(t), a_image_ou_son()});
    const std::optional<QVariantList> mots = jeu_->valeurs_correspondantes(critere, mot);
    if (!mots)
        return std::nullopt;
    return int(mots->size());
}

std::optional<MotDico> Dictionnaire::chercher(const QString &m)
{
    if (!ouvert() || !jeu_->trouver_premier(critere_mot(m)))
        return std::nullopt;
    return courant();
}

MotDico Dictionnaire::courant() const
{
    MotDico m;
    if (!a_courant())
        return m;
    m.mot = jeu_->valeur(mot).toString();
    m.article = jeu_->valeur(determinant).toString();
    m.theme = jeu_->valeur(theme).toString();
    if (const QVariant f = jeu_->valeur(categorie); f.isValid())
        m.frequence = f.toLongLong();
    m.marque = jeu_->valeur(mot_marque).toString();
    if (const QVariant i = jeu_->valeur(icone_integree); i.typeId() == QMetaType::QByteArray)
        m.image = i.toByteArray();
    m.son = jeu_->valeur(fichier_son_associe).toString();
    return m;
}

bool Dictionnaire::choisir(const QString &m)
{
    if (!ouvert())
        return false;
    // The find ignores letter case: walk on to the word written exactly so.
    const std::optional<qint64> avant = jeu_->cle_courante();
    const Critere critere = critere_mot(m);
    bool trouve = jeu_->trouver_premier(critere);
    while (trouve && jeu_->valeur(mot).toString() != m)
        trouve = jeu_->trouver_suivant(critere);
    if (!trouve && avant && jeu_->cle_courante() != avant)
        jeu_->aller_a_cle(*avant);
    return trouve;
}

bool Dictionnaire::relire_courant()
{
    const bool lu = jeu_->lire_courant();
    refus_ = jeu_->conflit();
    return lu;
}

bool Dictionnaire::modifier_courant(const MotDico &m, bool ecraser)
{
    const bool ok = jeu_->ecrire(mot, m.mot) && jeu_->ecrire(determinant, texte_ou_vide(m.article))
        && jeu_->ecrire(theme, texte_ou_vide(m.theme)) && jeu_->ecrire(icone_integree, octets_ou_vide(m.image))
        && jeu_->ecrire(mot_marque, texte_ou_vide(m.marque)) && (ecraser ? jeu_->ecraser() : jeu_->mettre_a_jour());
    refus_ = jeu_->conflit();
    if (!ok)
        jeu_->annuler_apres_echec();
    return ok;
}

bool Dictionnaire::vider_image_courant()
{
    if (jeu_->ecrire(icone_integree, QVariant()) && jeu_->mettre_a_jour())
        return true;
    jeu_->annuler_apres_echec();
    return false;
}

bool Dictionnaire::supprimer_courant()
{
    const bool fait = jeu_->supprimer();
    refus_ = jeu_->conflit();
    return fait;
}

static QList<QPair<QString, QVariant>> valeurs_ajout(const MotDico &m)
{
    return {{mot, m.mot},
            {determinant, texte_ou_vide(m.article)},
            {theme, texte_ou_vide(m.theme)},
            {icone_integree, octets_ou_vide(m.image)},
            {categorie, nombre_ou_vide(m.frequence)},
            {mot_marque, texte_ou_vide(m.marque)}};
}

bool Dictionnaire::ajouter_si_absent(const MotDico &m, bool *existait)
{
    return jeu_->ajouter_si_absent(valeurs_ajout(m), Critere::identique(mot, m.mot), existait);
}

bool Dictionnaire::ajouter_absents(const QStringList &mots, QList<bool> *ajoutes)
{
    QList<QList<QPair<QString, QVariant>>> lignes;
    QList<Critere> doublons;
    for (const QString &m : mots) {
        lignes.append({{mot, m}});
        doublons << Critere::identique(mot, m);
    }
    return jeu_->ajouter_lot_si_absents(lignes, doublons, ajoutes);
}

bool Dictionnaire::demarquer_tout()
{
    if (!jeu_->ecrire_partout(mot_marque, QStringLiteral("N")))
        return false;
    jeu_->relire_si_change();
    jeu_->dernier();
    return true;
}

bool Dictionnaire::compter(const QStringList &mots)
{
    return jeu_->compter(mot, categorie, mots);
}

bool Dictionnaire::ajouter_mots(const QList<MotDico> &mots)
{
    QList<QVariantMap> lignes;
    lignes.reserve(mots.size());
    for (const MotDico &m : mots) {
        QVariantMap l;
        for (const auto &[champ, valeur] : valeurs_ajout(m))
            if (valeur.isValid())
                l.insert(champ, valeur);
        if (!m.son.isEmpty())
            l.insert(fichier_son_associe, m.son);
        lignes << l;
    }
    return jeu_->ajouter_lot(lignes);
}
