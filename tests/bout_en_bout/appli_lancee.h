#pragma once

// One of the suite's programs started as a user starts it: its executable
// copied with the demo application folder into a folder of its own, speech
// sent to WAV files, run on the test's X server.

#include <QHash>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class appli_lancee
{
public:
    // Copies the demo folder and the program `programme` ("Sorbel"...).
    // Speech runs at `vitesse` on the speech kit's scale (the fastest, so
    // that a long text is said in a few seconds).
    explicit appli_lancee(const QString &programme, int vitesse = 480);
    ~appli_lancee();  // a program still running is stopped

    bool pret() const { return pret_; }
    QString programme() const { return programme_; }
    QString chemin(const QString &nom) const { return dossier_.filePath(nom); }
    QString parole() const { return chemin(QStringLiteral("parole_wav")); }

    // Starts the copy; `environnement` adds to the test's own.
    bool lancer(const QProcessEnvironment &environnement = {});
    // Starts `processus` as lancer() starts the copy, on the folder's copy of
    // `programme` (the folder's own program unless named; another is copied
    // in first): a second copy, or another program beside it.
    bool lancer_autre(QProcess &processus, const QString &programme = {},
                      const QProcessEnvironment &environnement = {});
    // The latest snapshot of what the program started as `processus` (the
    // folder's own program when none is named) shows: each program started
    // here writes its own (sonde.h). Empty while it has written none.
    QJsonObject sonde(const QProcess *processus = nullptr) const;

    // Waits for the program to end by itself: its exit code, or -1.
    int attendre_fin(int ms = 60000);

    // The WAV files of the speech folder so far.
    QStringList fichiers_parole() const;
    // Seconds of speech in the WAV files written and closed since `avant`.
    double secondes_dites(const QStringList &avant) const;
    // Seconds the folder's default voice takes to say `texte` at the rate
    // the program was given, synthesised here.
    double secondes_pour(const QString &texte) const;

    // A statement run by the sqlite3 program on a file of the folder (its output).
    QString sqlite(const QString &base, const QString &requete) const;

private:
    // `programme` of the demo folder copied into this one, unless it is there.
    bool copier_programme(const QString &programme);
    bool demarrer(QProcess &processus, const QString &programme, const QProcessEnvironment &environnement);

    QString programme_;
    int vitesse_;
    QTemporaryDir dossier_;
    QProcess processus_;
    QHash<const QProcess *, QString> sondes_;  // each started program's probe file
    bool pret_ = false;
};

// What to add to a program's environment so that each of its controls is an
// X window of its own, whose geometry the server knows.
QProcessEnvironment controles_natifs();
