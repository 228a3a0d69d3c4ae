// Figures of the record sets on the sizes a school meets, and beyond:
// a dictionary of 50,000 words, a book of 1,000 pages, a pupil's slot write.

#include "base/connexion_sqlite.h"
#include "base/dico.h"
#include "base/eleves.h"
#include "base/livre.h"
#include "base/schemas.h"
#include "outils_bench.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <unistd.h>
#include <vector>

namespace {

void bench_dico(const QTemporaryDir &dossier)
{
    const QString chemin = dossier.filePath(nom_base_dico);
    creer_base(chemin, SorteBase::dico);
    const QStringList mots = mots_francais(50000);
    inserer(chemin, "INSERT INTO dico (mot, determinant, theme, categorie) VALUES (?, 'le', '/animaux/', 1)", 50000,
            [&](sqlite3_stmt *r, int i) { lier_valeur(r, 1, mots[i]); });

    JeuEnregistrements jeu;
    ouvrir_dico(jeu, dossier.path());
    QRandomGenerator hasard(7);
    std::vector<qint64> mesures;
    QElapsedTimer t;
    for (int i = 0; i < 1000; ++i) {
        const QString cherche = mots[hasard.bounded(mots.size())].toUpper();
        t.start();
        const bool trouve = trouver_mot(jeu, cherche);
        mesures.push_back(t.nsecsElapsed());
        if (!trouve)
            sortie << "mot non trouvé : " << cherche << '\n';
    }
    rapport("DICO 50 000 mots, trouver_premier mot = (casse ignorée)", mesures, 2);

    mesures.clear();
    int trouves = 0;
    const Critere ab = Critere::comme(champs_dico::mot, QStringLiteral("*ab*"));
    for (int essai = 0; essai < 9; ++essai) {
        t.start();
        jeu.premier();
        trouves = 0;
        for (bool ok = jeu.trouver_premier(ab); ok; ok = jeu.trouver_suivant(ab))
            ++trouves;
        mesures.push_back(t.nsecsElapsed());
    }
    sortie << QStringLiteral("  (%1 mots comme « *ab* »)\n").arg(trouves);
    rapport("DICO 50 000 mots, parcours comme « *ab* » par trouver_suivant", mesures, 20);

    mesures.clear();
    const Critere rien = Critere::comme(champs_dico::mot, QStringLiteral("*zzzq*"));
    for (int essai = 0; essai < 9; ++essai) {
        t.start();
        jeu.trouver_premier(rien);
        mesures.push_back(t.nsecsElapsed());
    }
    rapport("DICO 50 000 mots, une recherche comme sans résultat (table entière, référence)", mesures, -1);

    mesures.clear();
    for (int essai = 0; essai < 9; ++essai) {
        t.start();
        JeuEnregistrements j;
        ouvrir_dico(j, dossier.path());
        mesures.push_back(t.nsecsElapsed());
    }
    rapport("DICO 50 000 mots, ouverture (référence)", mesures, -1);
}

void bench_livre(const QTemporaryDir &dossier)
{
    const QString chemin = dossier.filePath(QStringLiteral("Mille pages.bib"));
    creer_base(chemin, SorteBase::livre);
    const QString texte = QStringLiteral("Le petit chat gris dort au soleil, près de l'arbre du jardin.\r\n").repeated(6);
    inserer(chemin, "INSERT INTO textes (texte, \"fichier image\", \"fichier wav\") VALUES (?, 'chat.jpg', '')", 1000,
            [&](sqlite3_stmt *r, int) { lier_valeur(r, 1, texte); });

    std::vector<qint64> mesures, avec_textes;
    QElapsedTimer t;
    for (int essai = 0; essai < 21; ++essai) {
        t.start();
        JeuEnregistrements jeu;
        ouvrir_livre(jeu, chemin);
        jeu.dernier();
        const int n = jeu.nombre();
        jeu.premier();
        for (int i = 1; i < n; ++i)
            jeu.suivant();
        mesures.push_back(t.nsecsElapsed());

        t.start();
        qsizetype taille = 0;
        for (bool ok = jeu.premier(); ok; ok = jeu.suivant())
            taille += texte_page(jeu).size();
        avec_textes.push_back(t.nsecsElapsed());
        if (n != 1000 || taille != 1000 * texte.size())
            sortie << "livre incomplet\n";
    }
    rapport("Livre de 1 000 pages, ouvrir + dernier + nombre + premier + 999 suivant", mesures, 20);
    rapport("  même parcours en lisant le texte de chaque page (référence)", avec_textes, -1);
}

void bench_eleves(const QString &dossier)
{
    creer_base(dossier + QStringLiteral("/") + nom_base_eleves, SorteBase::eleves);
    JeuEnregistrements jeu;
    ouvrir_eleves(jeu, dossier);
    for (int i = 0; i < 30; ++i)
        ajouter_eleve(jeu, QStringLiteral("CP"), QStringLiteral("Élève %1").arg(i));
    BaseEleves base;
    base.ouvrir(dossier);
    base.choisir(QStringLiteral("CP"), QStringLiteral("élève 17"));

    std::vector<qint64> mesures;
    QElapsedTimer t;
    for (int i = 0; i < 200; ++i) {
        t.start();
        base.ajouter_a_case(3, {7, 1});
        mesures.push_back(t.nsecsElapsed());
    }
    rapport("ELEVES, écriture d'une case (BEGIN IMMEDIATE, journal gardé, synchronous FULL)", mesures, 10);
}

// What one flush of a rewritten block costs here, the load of the machine
// included: a durable commit makes five (journal, its folder, journal header,
// database, journal emptied).
void bench_disque(const QString &dossier)
{
    QFile f(dossier + QStringLiteral("/vidage"));
    f.open(QIODevice::WriteOnly);
    const QByteArray page(4096, 'x');
    std::vector<qint64> mesures;
    QElapsedTimer t;
    for (int i = 0; i < 50; ++i) {
        f.seek(0);
        t.start();
        f.write(page);
        f.flush();
        ::fdatasync(f.handle());
        mesures.push_back(t.nsecsElapsed());
    }
    rapport("Disque : écriture de 4 Kio + fdatasync (référence)", mesures, -1);
}

} // namespace

int main()
{
    // On the build's disk, not a memory file system: the slot write must reach the disk.
    QTemporaryDir dossier(QStringLiteral(DOSSIER_APPLI_DEMO "/../bench_base_XXXXXX"));
    bench_dico(dossier);
    bench_livre(dossier);
    bench_eleves(dossier.path());
    bench_disque(dossier.path());
    return 0;
}
