#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

class QTimer;

// What a program shows, written out for the tests that drive it from outside
// through the X server: they read the outcome of their keys and clicks from
// the program's own widgets rather than from the screen's pixels, which a box,
// a tooltip or a window manager's frame drawn over an area changes as well.
//
// The snapshot, as JSON:
//   fenetres: each visible top-level window: classe, nom (objectName), titre,
//     active (QApplication::activeWindow), modale, geometrie [x, y, w, h] on
//     screen, and controles: each visible control a user reads or acts on
//     (labels, buttons, fields, text boxes, combo boxes, spin boxes, item
//     views, and any other widget with an objectName): classe, nom,
//     nom_accessible, texte, actif, focus, geometrie; besides, as the kind
//     has them: coche, enfonce; liste_ouverte (a combo's popup shown);
//     ligne, lignes, choisies (an item view's current row, its row count and
//     selected rows; texte is the current row's); longueur (a text box's
//     length, its texte at most its first 2,000 characters); vide (a
//     password field, whose text is never given).
//   focus: the focus widget (classe, nom), or null.
//   modale_active: the active modal widget (classe, nom, titre), or null.
QJsonObject instantane_ecran();

// Writes the snapshot to `fichier` on a short timer of the program's own
// whenever it differs from the last one written, in one go (QSaveFile), so
// that a reader never sees half of one.
class sonde_ecran : public QObject
{
public:
    sonde_ecran(const QString &fichier, QObject *parent = nullptr);

private:
    void relever();

    QString fichier_;
    QByteArray dernier_;
    QTimer *minuterie_;
};

// Started by each program's start: a probe on the file that the environment
// variable QUOBREL_SONDE names; nothing at all when it names none.
void demarrer_sonde_ecran();
