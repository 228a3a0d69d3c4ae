#pragma once

// Small fixtures for the database tests: a fresh folder and files filled
// through the record set itself.

#include "base/jeu_enregistrements.h"
#include "base/schemas.h"

#include <QList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &texte, std::ostream *sortie)
{
    *sortie << '"' << texte.toStdString() << '"';
}
inline void PrintTo(const QStringList &liste, std::ostream *sortie)
{
    *sortie << '{' << liste.join(QStringLiteral(", ")).toStdString() << '}';
}
QT_END_NAMESPACE

// A fresh folder and the record set a fixture opens in it.
class DossierEtJeu : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    JeuEnregistrements jeu;
};

inline void remplir(const QString &chemin, const QString &table, const QList<QVariantMap> &lignes)
{
    JeuEnregistrements jeu;
    ASSERT_TRUE(jeu.ouvrir(chemin, table)) << jeu.erreur().toStdString();
    for (const QVariantMap &ligne : lignes) {
        ASSERT_TRUE(jeu.ajouter());
        for (auto it = ligne.begin(); it != ligne.end(); ++it)
            ASSERT_TRUE(jeu.ecrire(it.key(), it.value())) << jeu.erreur().toStdString();
        ASSERT_TRUE(jeu.mettre_a_jour()) << jeu.erreur().toStdString();
    }
}

inline QString creer_livre(const QTemporaryDir &dossier, const QString &nom, const QStringList &pages)
{
    const QString chemin = dossier.filePath(nom);
    QString erreur;
    EXPECT_TRUE(creer_base(chemin, SorteBase::livre, &erreur)) << erreur.toStdString();
    QList<QVariantMap> lignes;
    for (const QString &p : pages)
        lignes << QVariantMap{{champs_livre::texte, p}};
    remplir(chemin, champs_livre::table, lignes);
    return chemin;
}

// The `texte` of every record, in record order, as a fresh record set sees them.
inline QStringList textes_du_livre(const QString &chemin)
{
    JeuEnregistrements jeu;
    QStringList textes;
    if (!jeu.ouvrir(chemin, champs_livre::table))
        return {QStringLiteral("<erreur>")};
    for (bool ok = jeu.premier(); ok; ok = jeu.suivant())
        textes << jeu.valeur(champs_livre::texte).toString();
    return textes;
}
