/*
 * Implements the dictionary door over a JeuEnregistrements opened on DICO.MDB. Questions are built
 * as Critere values and answered by valeurs_correspondantes or colonnes_correspondantes without
 * moving the current record. The editor's operations move that record, write through the set and
 * keep the resulting conflict in refus_. The dictation selections and theme counts share a Resume
 * read in one pass and reused while the set's marque is unchanged; its themes are folded once, on
 * first need, and matched locally.
 */
#include "dico.h"

#include "champs_dico.h"
#include "jeu_enregistrements.h"
#include "motif_comme.h"

#include <QDir>

#include <algorithm>

using namespace champs_dico;

namespace {

Critere critere_mot(const QString &m)
{
    // egal on text ignores letter case, so a search for chat also finds Chat; choisir then filters
    // for the exact spelling.
    return Critere::egal(mot, m);
}

Critere critere_du_theme(const QString &t)
{
    // The theme is escaped so its characters match literally, then wrapped in * on both sides: mer
    // becomes *mer*, which also matches /merveilles/.
    return Critere::comme(theme, u'*' + echapper_motif(t) + u'*');
}

Critere a_image()
{
    // non_vide rather than non_nul, so a zero-length blob counts as no picture.
    return Critere::non_vide(icone_integree);
}

Critere a_image_ou_son()
{
    return Critere::ou({a_image(), Critere::non_vide(fichier_son_associe)});
}

Critere marque_o()
{
    // egal ignores letter case here too, so a stored lower-case o also counts as marked.
    return Critere::egal(mot_marque, QStringLiteral("O"));
}

QVariant texte_ou_vide(const QString &texte)
{
    // An empty text is passed on as an invalid QVariant rather than an empty string; ajouter_mots
    // skips invalid values, so the field is not written at all.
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
    // A failed read stays nothing; each value becomes its text, and a null one becomes an empty
    // string.
    if (!valeurs)
        return std::nullopt;
    QStringList liste;
    liste.reserve(valeurs->size());
    for (const QVariant &v : *valeurs)
        liste << v.toString();
    return liste;
}

} // namespace

// The set exists from construction, so every member dereferences jeu_ without a check; echanger
// only swaps it with another live one.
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
    // The cached summary describes the previous file, so it is dropped before another is opened.
    resume_.reset();
    return jeu_->ouvrir(QDir(dossier_appli).filePath(nom_base_dico), table);
}

void Dictionnaire::fermer()
{
    resume_.reset();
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
    // An et with no parts translates to the constant 1, selecting every record.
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
    // Only the word and picture columns of the selection are read, with the same criterion and
    // limit both times.
    const std::optional<QVariantList> mots = jeu_->valeurs_correspondantes(critere, mot, maximum);
    if (!mots)
        return std::nullopt;
    const std::optional<QVariantList> icones = jeu_->valeurs_correspondantes(critere, icone_integree, maximum);
    if (!icones)
        return std::nullopt;
    QList<MotDico> images;
    // The two lists are paired by position; n is the shorter length, so an extra item in either
    // list is dropped.
    const qsizetype n = std::min(mots->size(), icones->size());
    images.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        MotDico m;
        m.mot = mots->at(i).toString();
        m.icone_integree = icones->at(i).toByteArray();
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

// Shared by the two _comme lookups. The limit of 1 reads only the first match; a failure and no
// match both give nothing, while a null field gives an empty string.
static std::optional<QString> champ_du_premier(JeuEnregistrements &jeu, const QString &motif, const QString &champ)
{
    if (!jeu.est_ouvert())
        return std::nullopt;
    const std::optional<QVariantList> valeurs = jeu.valeurs_correspondantes(Critere::comme(mot, motif), champ, 1);
    if (!valeurs || valeurs->isEmpty())
        return std::nullopt;
    return valeurs->first().toString();
}

std::optional<QString> Dictionnaire::determinant_comme(const QString &motif)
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

Dictionnaire::Resume *Dictionnaire::resume()
{
    if (!ouvert())
        return nullptr;
    // The set's marque identifies what was read. The cached summary is reused only while it is
    // equal to it; otherwise it is rebuilt.
    const std::optional<JeuEnregistrements::Marque> marque = jeu_->marque();
    if (!marque)
        return nullptr;
    if (resume_ && resume_->marque == *marque)
        return &*resume_;
    resume_.reset();
    // au_moins excludes a null count, so only words counted at least once with a picture qualify.
    const Critere dictee_sans_theme = Critere::et({a_image(), Critere::au_moins(categorie, 1)});
    // One pass over the words with a picture or a sound, giving in order mot, theme, then the
    // result of each of the three criteria. lues[0..4] are therefore mots, themes, image, marque_o
    // and dictee_sans_theme, matching the Resume member order.
    std::optional<QList<QVariantList>> lues =
        jeu_->colonnes_correspondantes(a_image_ou_son(), {mot}, {theme}, {a_image(), marque_o(), dictee_sans_theme});
    if (!lues)
        return nullptr;
    resume_ = Resume{*marque, std::move((*lues)[0]), std::move((*lues)[1]), std::move((*lues)[2]),
                     std::move((*lues)[3]), std::move((*lues)[4]), {}, {}};
    return &*resume_;
}

bool Dictionnaire::preparer_resume()
{
    // Builds or reuses the summary and folds its themes now, so a later du_theme finds places
    // filled. Returns false when the summary could not be read.
    Resume *r = resume();
    if (r)
        r->plier();
    return r;
}

void Dictionnaire::echanger(Dictionnaire &autre)
{
    // All three members swap together, so the summary and the last conflict stay with the set they
    // describe.
    std::swap(jeu_, autre.jeu_);
    std::swap(resume_, autre.resume_);
    std::swap(refus_, autre.refus_);
}

void Dictionnaire::Resume::plier()
{
    // Folding runs once: non-empty places means it is already done. With no themes, places stays
    // empty and du_theme returns an empty vector.
    if (!places.empty() || themes.isEmpty())
        return;
    std::u32string plie;
    places.reserve(size_t(themes.size()));
    for (const QVariant &v : themes) {
        if (!v.isValid()) {
            // A null theme gets start -1, so du_theme counts it out without matching.
            places.emplace_back(-1, 0);
            continue;
        }
        const QByteArray octets = v.toByteArray();
        // Each theme's UTF-8 bytes are folded into plie and appended to the shared text; its entry
        // records the start and length. Two themes folding to 3 and 4 characters give (0,3) and
        // (3,4).
        plier_utf8(std::string_view(octets.constData(), size_t(octets.size())), plie);
        places.emplace_back(qsizetype(themes_plies.size()), qsizetype(plie.size()));
        themes_plies += plie;
    }
}

std::vector<bool> Dictionnaire::Resume::du_theme(const QString &t)
{
    plier();
    // The same pattern text as critere_du_theme, compiled once and matched against each folded
    // slice.
    const MotifComme motif = *MotifComme::compiler(u'*' + echapper_motif(t) + u'*');
    std::vector<bool> dedans(places.size());
    for (size_t i = 0; i < places.size(); ++i)
        dedans[i] = places[i].first >= 0
            && motif.correspond(std::u32string_view(themes_plies).substr(size_t(places[i].first),
                                                                         size_t(places[i].second)));
    return dedans;
}

std::optional<QStringList> Dictionnaire::mots_dictee(const QString &theme_choisi)
{
    Resume *r = resume();
    if (!r)
        return std::nullopt;
    // One flag per word, in the summary's order. Each branch fills the flags from a different
    // column.
    std::vector<bool> retenus(size_t(r->mots.size()));
    if (theme_choisi.isEmpty()) {
        for (size_t i = 0; i < retenus.size(); ++i)
            retenus[i] = r->dictee_sans_theme.at(qsizetype(i)).toBool();
    } else if (theme_choisi == theme_mots_marques) {
        for (size_t i = 0; i < retenus.size(); ++i)
            retenus[i] = r->marque_o.at(qsizetype(i)).toBool();
    } else {
        retenus = r->du_theme(theme_choisi);
        // A word of the theme is kept only if it also has a picture, so a word present only for
        // its sound drops out.
        for (size_t i = 0; i < retenus.size(); ++i)
            retenus[i] = retenus[i] && r->image.at(qsizetype(i)).toBool();
    }
    QStringList mots;
    for (size_t i = 0; i < retenus.size(); ++i)
        if (retenus[i])
            mots << r->mots.at(qsizetype(i)).toString();
    return mots;
}

std::optional<int> Dictionnaire::nb_mots_theme(const QString &t)
{
    Resume *r = resume();
    if (!r)
        return std::nullopt;
    if (t == theme_mots_marques)
        return int(std::count_if(r->marque_o.cbegin(), r->marque_o.cend(), [](const QVariant &v) { return v.toBool(); }));
    const std::vector<bool> dedans = r->du_theme(t);
    return int(std::count(dedans.cbegin(), dedans.cend(), true));
}

std::optional<MotDico> Dictionnaire::chercher(const QString &m)
{
    // A failed find and no match both give nothing; erreur() tells them apart.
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
    m.determinant = jeu_->valeur(determinant).toString();
    m.theme = jeu_->valeur(theme).toString();
    // A null categorie leaves the optional empty rather than 0.
    if (const QVariant f = jeu_->valeur(categorie); f.isValid())
        m.categorie = f.toLongLong();
    m.mot_marque = jeu_->valeur(mot_marque).toString();
    // Only a byte-array value is taken as the picture; any other type leaves it empty.
    if (const QVariant i = jeu_->valeur(icone_integree); i.typeId() == QMetaType::QByteArray)
        m.icone_integree = i.toByteArray();
    m.fichier_son_associe = jeu_->valeur(fichier_son_associe).toString();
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
    // Each case-insensitive match is checked for the exact spelling. With Chat and chat both
    // stored, choisir("chat") walks past Chat.
    while (trouve && jeu_->valeur(mot).toString() != m)
        trouve = jeu_->trouver_suivant(critere);
    // The set moves back only when there was a current word and the search left it elsewhere.
    if (!trouve && avant && jeu_->cle_courante() != avant)
        jeu_->aller_a_cle(*avant);
    return trouve;
}

bool Dictionnaire::relire_courant()
{
    const bool lu = jeu_->lire_courant();
    // The conflict is recorded whether or not the read succeeded, replacing the previous one.
    refus_ = jeu_->conflit();
    return lu;
}

bool Dictionnaire::modifier_courant(const MotDico &m, bool ecraser)
{
    // The && chain stops at the first failed step, so the final write runs only when every field
    // was staged. ecraser picks ecraser() over mettre_a_jour().
    const bool ok = jeu_->ecrire(mot, m.mot) && jeu_->ecrire(determinant, texte_ou_vide(m.determinant))
        && jeu_->ecrire(theme, texte_ou_vide(m.theme))
        && jeu_->ecrire(icone_integree, octets_ou_vide(m.icone_integree))
        && jeu_->ecrire(mot_marque, texte_ou_vide(m.mot_marque)) && (ecraser ? jeu_->ecraser() : jeu_->mettre_a_jour());
    refus_ = jeu_->conflit();
    // On failure the staged values are dropped, so nothing stays pending for a later write.
    if (!ok)
        jeu_->annuler_apres_echec();
    return ok;
}

bool Dictionnaire::vider_image_courant()
{
    // An invalid QVariant stores null. On failure the pending change is undone before returning.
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
            {determinant, texte_ou_vide(m.determinant)},
            {theme, texte_ou_vide(m.theme)},
            {icone_integree, octets_ou_vide(m.icone_integree)},
            {categorie, nombre_ou_vide(m.categorie)},
            {mot_marque, texte_ou_vide(m.mot_marque)}};
}

bool Dictionnaire::ajouter_si_absent(const MotDico &m, bool *existait)
{
    // The duplicate test uses identique (exact case and accents), unlike chercher: chat can be
    // added beside Chat.
    return jeu_->ajouter_si_absent(valeurs_ajout(m), Critere::identique(mot, m.mot), existait);
}

bool Dictionnaire::ajouter_absents(const QStringList &mots, QList<bool> *ajoutes)
{
    QList<QList<QPair<QString, QVariant>>> lignes;
    QList<Critere> doublons;
    for (const QString &m : mots) {
        // Each row holds only the word. The i-th duplicate criterion guards the i-th row.
        lignes.append({{mot, m}});
        doublons << Critere::identique(mot, m);
    }
    return jeu_->ajouter_lot_si_absents(lignes, doublons, ajoutes);
}

bool Dictionnaire::demarquer_tout()
{
    if (!jeu_->ecrire_partout(mot_marque, QStringLiteral("N")))
        return false;
    // After the bulk write the set is read again only if the file changed, then positioned on its
    // last word.
    jeu_->relire_si_change();
    jeu_->dernier();
    return true;
}

bool Dictionnaire::compter(const QStringList &mots)
{
    // Passes the word field and the counter field categorie; matching, incrementing and adding are
    // left to the set.
    return jeu_->compter(mot, categorie, mots);
}

bool Dictionnaire::ajouter_mots(const QList<MotDico> &mots)
{
    QList<QVariantMap> lignes;
    lignes.reserve(mots.size());
    for (const MotDico &m : mots) {
        QVariantMap l;
        // Invalid values (empty texts, no picture, no count) are left out of the row map rather
        // than written as null.
        for (const auto &[champ, valeur] : valeurs_ajout(m))
            if (valeur.isValid())
                l.insert(champ, valeur);
        // The sound name is absent from valeurs_ajout; it is added only here, and only when
        // non-empty.
        if (!m.fichier_son_associe.isEmpty())
            l.insert(fichier_son_associe, m.fichier_son_associe);
        lignes << l;
    }
    return jeu_->ajouter_lot(lignes);
}
