#pragma once

#include <QString>
#include <QStringList>

// What the personal lists editor holds between opening and closing: the
// headings, the words of the heading clicked last and whether each has changed.
// Files are read whole here (the main screen reads only their first lines), so
// a rewrite never drops what lay beyond. Every write replaces its file whole; a
// failed write leaves the old file and gives a French message, and the editor
// goes on.
class EditionListes
{
public:
    explicit EditionListes(const QString &dossier_appli);

    // Opening: the headings as their lines stand, no heading chosen, nothing changed.
    void charger();

    const QStringList &intitules() const { return intitules_; }
    // Items of the words shown: " word " as read, " word" as typed here.
    const QStringList &mots() const { return mots_; }
    // 1 for the first heading; 0 before any click.
    int intitule_choisi() const { return choisi_; }
    // "liste<k>.txt" of the heading chosen, empty before any click.
    QString nom_liste() const;
    bool intitules_modifies() const { return intitules_modifies_; }
    bool mots_modifies() const { return mots_modifies_; }

    // Click on heading k: the words shown so far go to their file when they
    // changed (false and `erreur` when that write fails; the switch happens
    // anyway), then heading k's words are read (none when its file is missing).
    bool choisir_intitule(int k, QString *erreur = nullptr);

    // Headings. An empty text does nothing. A heading added at position n gets
    // an empty "liste<n>.txt" at once (an old one is emptied); false and
    // `erreur` when that file cannot be written.
    bool ajouter_intitule(const QString &texte, QString *erreur = nullptr);
    void modifier_intitule(int k, const QString &texte);
    // Only the last heading goes; its file stays on disk.
    void supprimer_intitule(int k);
    bool suppression_permise(int k) const { return k >= 1 && k == intitules_.size(); }

    // Words (i from 0). A click on a word counts as a change: the file is
    // rewritten, trimmed and without its empty lines.
    void cliquer_mot(int i);
    void ajouter_mot(const QString &texte);
    void modifier_mot(int i, const QString &texte);
    void supprimer_mot(int i);
    void vider_mots();

    // The words shown to their file; false and `erreur` on a failure (or before
    // any heading is chosen).
    bool mettre_a_jour(QString *erreur = nullptr);
    // Leaving: the headings when they changed, then the words when they
    // changed. Each failure adds its message; the window closes all the same.
    bool fermer(QStringList *erreurs = nullptr);

private:
    QString dossier_;
    QStringList intitules_;
    QStringList mots_;
    int choisi_ = 0;
    bool intitules_modifies_ = false;
    bool mots_modifies_ = false;
};

// The first line of the message of every failed write of the editor.
inline const QString message_erreur_enregistrement = QStringLiteral("erreur à l'enregistrement");
