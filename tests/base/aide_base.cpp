// Second process for the tests that need two programs on one file.
//
//   aide_base tenir <livre>                         holds the book open until stdin closes
//   aide_base ajouter <dossier> <groupe> <élève> <n>  adds 1 to slot 1 of the pupil n times, 2 ms apart

#include "base/eleves.h"
#include "base/livre.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream sortie(stdout);
    if (args.size() == 3 && args[1] == u"tenir") {
        JeuEnregistrements jeu;
        if (!ouvrir_livre(jeu, args[2])) {
            sortie << "erreur " << jeu.erreur() << Qt::endl;
            return 1;
        }
        sortie << "pret" << Qt::endl;
        char ligne[16];
        while (std::fgets(ligne, sizeof ligne, stdin)) {
        }
        return 0;
    }
    if (args.size() == 6 && args[1] == u"ajouter") {
        JeuEnregistrements jeu;
        if (!ouvrir_eleves(jeu, args[2]) || !trouver_eleve(jeu, args[3], args[4])) {
            sortie << "erreur " << jeu.erreur() << Qt::endl;
            return 1;
        }
        const int n = args[5].toInt();
        for (int i = 0; i < n; ++i) {
            if (!ajouter_a_case(jeu, 1, 1, 1)) {
                sortie << "erreur " << jeu.erreur() << Qt::endl;
                return 1;
            }
            // Programs write between a pupil's actions, never back to back.
            QThread::msleep(2);
        }
        return 0;
    }
    return 2;
}
