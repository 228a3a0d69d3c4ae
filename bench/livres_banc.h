#pragma once

// Books of the page benchmarks: pages cut from one original story, the demo
// application folder with four page pictures.

#include "outils_bench.h"

#include "base/livre.h"
#include "base/schemas.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>

// An original story: pages are cut from it, 90 or 300 words each, so that every
// page holds real French sentences with their punctuation, elisions and accents.
inline const char *histoire =
    "Ce matin-là, Lili s'est levée avant le soleil. Dans la cuisine, sa grand-mère préparait déjà le café "
    "et une grande tartine de confiture d'abricots. « Aujourd'hui, nous allons au marché du village », "
    "dit-elle en souriant. Lili a enfilé son manteau rouge, ses bottes jaunes et son bonnet de laine. "
    "Sur le chemin, elles ont croisé le facteur, qui sifflait une chanson, et le chien du voisin, qui "
    "courait après un papillon. Au marché, il y avait des pommes, des poires, des œufs frais et des "
    "fromages qui sentaient très fort. Le marchand de légumes a donné une carotte à Lili : « Pour ton "
    "lapin ! » Elle a dit merci et l'a rangée dans son panier. Plus loin, un vieux monsieur jouait de "
    "l'accordéon près de la fontaine. Les enfants dansaient autour de lui en riant. Lili a voulu danser "
    "aussi, mais elle a glissé dans une flaque d'eau. Tout le monde a ri, et elle aussi ! Sa grand-mère "
    "l'a aidée à se relever et lui a essuyé les genoux avec son mouchoir. Ensuite, elles ont acheté du "
    "pain, un poulet rôti et un bouquet de tulipes pour décorer la table. Sur le chemin du retour, le "
    "ciel est devenu gris et quelques gouttes de pluie sont tombées. Elles ont couru jusqu'à la maison "
    "en tenant le panier bien serré. Quand elles sont arrivées, le chat dormait près de la cheminée et "
    "le lapin attendait sa carotte. Lili l'a posée dans la cage, puis elle a regardé la pluie tomber "
    "derrière la fenêtre. « Demain, a-t-elle demandé, est-ce qu'on pourra retourner au marché ? » Sa "
    "grand-mère a répondu que oui, s'il ne pleuvait plus. Le soir, après le dîner, Lili a dessiné le "
    "marché, la fontaine, le monsieur à l'accordéon et la flaque d'eau. Elle a accroché son dessin au mur "
    "de sa chambre, juste au-dessus de son lit. Puis elle s'est endormie en pensant aux tulipes, aux "
    "pommes et à la musique. Pendant la nuit, le vent a soufflé très fort, mais Lili n'a rien entendu. "
    "Elle rêvait qu'elle dansait sur la place du village avec tous ses amis.";

inline QString page(int mots_par_page, int numero)
{
    static const QStringList mots = QString::fromUtf8(histoire).split(u' ');
    QStringList page;
    const int depart = (numero * 37) % int(mots.size());
    for (int i = 0; i < mots_par_page; ++i)
        page << mots.at((depart + i) % mots.size());
    return page.join(u' ');
}

// The demo application folder (its data) copied into `dossier`, with the
// pictures "banc0.jpg" to "banc3.jpg".
inline void preparer_dossier_banc(const QString &dossier)
{
    copier_dossier_demo(dossier, false);
    QDir().mkpath(QDir(dossier).filePath(QStringLiteral("images")));
    for (int i = 0; i < 4; ++i) {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 80, 120, 240));
        QPainter p(&image);
        p.setBrush(Qt::yellow);
        p.drawEllipse(200 + i * 20, 120, 240, 240);
        p.end();
        image.save(QDir(dossier).filePath(QStringLiteral("images/banc%1.jpg").arg(i)), "JPG", 85);
    }
}

// The book at `chemin` made anew with these pages, in one write.
inline void creer_livre_pages(const QString &chemin, const QList<ContenuPage> &pages)
{
    QFile::remove(chemin);
    creer_base(chemin, SorteBase::livre);
    Livre livre;
    if (!livre.ouvrir(chemin) || !livre.ajouter_pages(pages))
        sortie << "livre non écrit : " << chemin << '\n';
}

// A book of `nb_pages` pages of `mots_par_page` words, each with a picture.
inline void creer_livre_de_banc(const QString &chemin, int mots_par_page, int nb_pages)
{
    QList<ContenuPage> pages;
    for (int i = 0; i < nb_pages; ++i)
        pages << ContenuPage{page(mots_par_page, i), QStringLiteral("banc%1.jpg").arg(i % 4)};
    creer_livre_pages(chemin, pages);
}

// Sentences up to `octets` bytes as stored (spaced as the page rule spaces
// them); a line end after each `par_paragraphe` of them when given (CR LF
// once stored), one paragraph otherwise.
inline QString phrases_jusqu_a(qsizetype octets, int par_paragraphe = 0)
{
    const QString phrase = QStringLiteral("Le petit chat gris dort au soleil, près de la fenêtre. ");
    const qsizetype taille = phrase.toUtf8().size();
    QString texte;
    int phrases = 0;
    for (qsizetype total = taille; total <= octets; total += taille) {
        texte += phrase;
        if (par_paragraphe > 0 && ++phrases % par_paragraphe == 0 && (total += 2) <= octets)
            texte += u'\n';
    }
    return texte;
}
