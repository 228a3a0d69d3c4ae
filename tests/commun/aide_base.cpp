// Second process for the tests that need two programs on one file.
//
//   aide_base tenir <livre>                         holds the book open until stdin closes
//   aide_base verrouiller <base>                    holds the database's write lock until stdin closes
//   aide_base ajouter <dossier> <groupe> <élève> <n>  adds 1 to slot 1 of the pupil n times, 2 ms apart

#include "base/eleves.h"
#include "base/connexion_sqlite.h"
#include "base/livre.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

#include <cstdio>

#include <sqlite3.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream sortie(stdout);
    if (args.size() == 3 && args[1] == u"tenir") {
        Livre livre;
        if (!livre.ouvrir(args[2])) {
            sortie << "erreur " << livre.erreur() << Qt::endl;
            return 1;
        }
        sortie << "pret" << Qt::endl;
        char ligne[16];
        while (std::fgets(ligne, sizeof ligne, stdin)) {
        }
        return 0;
    }
    if (args.size() == 3 && args[1] == u"verrouiller") {
        sqlite3 *base = ouvrir_connexion(args[2], false, nullptr);
        if (!base || sqlite3_exec(base, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sortie << "erreur" << Qt::endl;
            return 1;
        }
        sortie << "pret" << Qt::endl;
        char ligne[16];
        while (std::fgets(ligne, sizeof ligne, stdin)) {
        }
        sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr);
        fermer_connexion(base);
        return 0;
    }
    if (args.size() == 6 && args[1] == u"ajouter") {
        BaseEleves base;
        if (!base.ouvrir(args[2]) || !base.choisir(args[3], args[4])) {
            sortie << "erreur " << base.erreur() << Qt::endl;
            return 1;
        }
        const int n = args[5].toInt();
        for (int i = 0; i < n; ++i) {
            if (base.ajouter_a_case(1, {1, 1}) != BaseEleves::Ecriture::ecrite) {
                sortie << "erreur " << base.erreur() << Qt::endl;
                return 1;
            }
            // Programs write between a pupil's actions, never back to back.
            QThread::msleep(2);
        }
        return 0;
    }
    return 2;
}
