#pragma once

// Small fixtures for the database tests: a fresh folder and files filled
// through the record set itself.

#include "base/jeu_enregistrements.h"
#include "base/livre.h"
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

// Pages holding these texts added at the end of the book, as another program adds them.
inline void ajouter_pages(const QString &chemin, const QStringList &textes)
{
    QList<ContenuPage> pages;
    for (const QString &t : textes)
        pages << ContenuPage{t};
    Livre livre;
    ASSERT_TRUE(livre.ouvrir(chemin)) << livre.erreur().toStdString();
    ASSERT_TRUE(livre.ajouter_pages(pages)) << livre.erreur().toStdString();
}

inline QString creer_livre(const QTemporaryDir &dossier, const QString &nom, const QStringList &pages)
{
    const QString chemin = dossier.filePath(nom);
    QString erreur;
    EXPECT_TRUE(creer_base(chemin, SorteBase::livre, &erreur)) << erreur.toStdString();
    ajouter_pages(chemin, pages);
    return chemin;
}

// The text of every page, in order, as a fresh opening sees them.
inline QStringList textes_du_livre(const QString &chemin)
{
    Livre livre;
    if (!livre.ouvrir(chemin))
        return {QStringLiteral("<erreur>")};
    return livre.textes();
}
