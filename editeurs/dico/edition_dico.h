#pragma once

#include "liste_mots.h"

#include "base/dico.h"
#include "base/themes.h"

#include <QObject>
#include <QString>
#include <QStringList>

enum class ModeDico { consultation, ajout, modification };

// How an action of the editor ended.
enum class IssueDico {
    fait,
    rien,        // not possible here (no record, wrong mode): nothing done
    mot_vide,    // "La zone mot est vide!"
    doublon,     // "Ce mot est déjà dans le dictionnaire!"
    echec,       // "L'enregistrement dans le dictionnaire a échoué!"
    // Another program changed the word shown since it was read, or deleted it.
    change_ailleurs,
    supprime_ailleurs,
};

namespace messages_dico {
inline const QString mot_vide = QStringLiteral("La zone mot est vide!");
inline const QString doublon = QStringLiteral("Ce mot est déjà dans le dictionnaire!");
inline const QString echec = QStringLiteral("L'enregistrement dans le dictionnaire a échoué!");
inline const QString dico_absent = message_dico_absent;
inline const QString themes_absents = message_themes_absents;
inline const QString supprimer_mot = QStringLiteral("Supprimer le mot? ");
inline const QString supprimer_icone = QStringLiteral("Supprimer l'icône de ce mot?");
inline const QString raz = QStringLiteral("Décocher tous les mots marqués?");
inline const QString importer = QStringLiteral("Ajouter les mots du fichier <listemot.txt> au dictionnaire?");
// What keeping or dropping the values typed does, once another program has
// changed or deleted the word being modified.
inline const QString garder_mot_change = QStringLiteral("ce que vous avez tapé remplace le mot tel qu'il est maintenant.");
inline const QString abandonner_mot_change =
    QStringLiteral("ce que vous avez tapé est abandonné, et le mot s'affiche tel qu'il est maintenant.");
inline const QString garder_mot_supprime =
    QStringLiteral("le mot tel que vous l'avez tapé est remis dans le dictionnaire.");
inline const QString abandonner_mot_supprime =
    QStringLiteral("ce que vous avez tapé est abandonné, et le mot n'est plus dans le dictionnaire.");
}

// The dictionary editor without its window: the word list, the record shown,
// the three modes and every write into "DICO.MDB".
class EditionDico : public QObject
{
    Q_OBJECT
public:
    // Opens the dictionary of the application folder, lists the word of every
    // record and shows the record of the first listed word. False when the file
    // is missing or unreadable: the list stays empty and nothing acts.
    bool ouvrir(const QString &dossier_appli);
    bool ouvert() const { return dico_.ouvert(); }
    // Why the last opening failed.
    QString erreur() const { return dico_.erreur(); }

    const ListeMots &liste() const { return liste_; }
    int nbre_mots() const { return nbre_mots_; }
    ModeDico mode() const { return mode_; }
    // A record is shown (consultation, modification) or being typed (ajout).
    bool fiche_presente() const { return mode_ == ModeDico::ajout || dico_.a_courant(); }
    // What the record view shows: a draft of the current word, written
    // through the door only where the editor validates, never by a move.
    const MotDico &fiche() const { return fiche_; }
    // The view's typed values, in the editing modes.
    void saisir(const MotDico &fiche);

    // The first record whose word is exactly `mot` becomes the one shown;
    // when none is, the view stays.
    bool choisir(const QString &mot);

    void nouveau();
    IssueDico valider_ajout();
    void annuler_ajout();
    // The record shown, read again, is modified (supprime_ailleurs when
    // another program deleted it meanwhile: the list loses its word, the first
    // record is shown).
    IssueDico modifier();
    // Writes the values typed; refused with change_ailleurs or
    // supprime_ailleurs when another program changed or deleted the word
    // meanwhile, the modification staying until garder_modification() or
    // annuler_modification().
    IssueDico valider_modification();
    // The values typed kept after such a refusal: written over the word as it
    // now stands, or, the word gone, added back as a new record holding
    // what the view shows. Ends the modification unless the file refuses.
    IssueDico garder_modification();
    // Ends the modification, nothing written: the word as it now stands is
    // shown (the list following its word), or, gone, the first record.
    void annuler_modification();
    // What another program did, in the teacher's words, naming the word and
    // the file, after change_ailleurs or supprime_ailleurs.
    QString situation(IssueDico issue) const;
    IssueDico supprimer();
    void basculer_marque();

    // The picture file's bytes, taken only when they are a picture (editing modes).
    bool prendre_icone(const QByteArray &octets);
    // Empties the picture: in the editing modes a change like any other; in
    // consultation written into the shown record at once.
    IssueDico vider_icone();

    // Every record's mark "N", in one write; the view on the last record.
    IssueDico raz();
    // Adds the words the list lacks, in one write; how many were added.
    IssueDico importer(const QStringList &mots, int *ajoutes = nullptr);

signals:
    // The list gained an entry at `indice`, or lost the one there.
    void entree_ajoutee(int indice, const QString &mot);
    void entree_retiree(int indice);

private:
    void lire_fiche();
    // The view's values to write; a word changed into one of the list gives
    // way to the values saved (`doublon`).
    MotDico fiche_a_ecrire(bool &doublon) const;
    // Writes into the shown record, over another program's change with `ecraser`.
    IssueDico ecrire_fiche(const MotDico &fiche, bool ecraser);
    IssueDico fin_modification(const MotDico &ecrite, bool doublon);
    // The shown record has gone: its word leaves the list, the first record is shown.
    void oublier_fiche(const QString &mot);
    void retirer_du_liste(const QString &mot);
    void ajouter_au_liste(const QString &mot);

    Dictionnaire dico_;
    ListeMots liste_;
    int nbre_mots_ = 0;
    ModeDico mode_ = ModeDico::consultation;
    MotDico fiche_, sauvegarde_;
    QString mot_en_cause_;  // the word another program changed or deleted
};
