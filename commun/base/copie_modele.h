#pragma once

#include <QString>

// The empty template book every new book is copied from.
inline const QString nom_modele_livre = QStringLiteral("nouveau.mdbase");

enum class ResultatCopie { cree, existe_deja, nom_refuse, echec };

// Copies the template of `dossier` into the new file `nom` (a bare file name)
// of the same folder. Refuses a name that could leave the folder and a name
// already present whatever its letter case; a failure leaves no file behind.
// `erreur` receives a French message when nothing was created.
ResultatCopie copier_modele(const QString &dossier, const QString &nom, QString *erreur = nullptr);

// Removes the temporary files that copies killed before their end left in
// `dossier` (a start-up task); a copy still running elsewhere is left alone.
// The number of files removed.
int nettoyer_restes_copies(const QString &dossier);
