#pragma once

// What a started program shows, read from its probe (commun/ui/sonde_ecran.h):
// a test reads the outcome of its keys and clicks there, and in the files,
// rather than from the screen's pixels. Each program appli_lancee starts
// writes its snapshots to a file of its own in the folder;
// `appli.sonde(&processus)` reads the latest (empty while none is written).
//
//   attendre_sonde(appli, [](const QJsonObject &s) { return ...; })
//   controle(s, "Label1")          the control so named, in the active window
//                                  first; controle(fenetre(s, "eleve"), ...)
//                                  in that window only; empty when not shown
//   texte(controle(...))           what it shows (a list: its current row's)
//   focus(s)                       the control that has the keyboard focus
//   fenetre_active(s)              the window QApplication calls active
//   attendre_clavier(x, appli, fenetre, champ)   the keys go to that control
//   message_montre(s)              the text of the message box shown

#include "appli_lancee.h"

#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class pilote_x;

// The snapshot written to `fichier`; empty when there is none or it cannot be read.
QJsonObject lire_sonde(const QString &fichier);

// Waits until the snapshot of `appli`'s program (of `processus` when named)
// satisfies `condition`: whether it came.
bool attendre_sonde(const appli_lancee &appli, const std::function<bool(const QJsonObject &)> &condition,
                    int ms = 30000, const QProcess *processus = nullptr);

// The visible window whose class or objectName is `nom` (the active one when
// several are); empty when none.
QJsonObject fenetre(const QJsonObject &sonde, const QString &nom);
// The active window; empty when the program has none.
QJsonObject fenetre_active(const QJsonObject &sonde);
// Waits until the window `nom` of `appli`'s program is the active one.
bool attendre_active(const appli_lancee &appli, const QString &nom, int ms = 30000,
                     const QProcess *processus = nullptr);

// Waits until the keys go to the control `champ` (its name, its class when it
// has none) of the window `nom`, the active one, of `appli`'s program: the
// server's focus given to the window that takes the keys as a window manager
// gives it (pilote_x::attendre_focus), the program's on that control.
bool attendre_clavier(pilote_x &x, const appli_lancee &appli, const QString &nom, const QString &champ,
                      int ms = 60000, const QProcess *processus = nullptr);

// The visible control named `nom`: in the window `sonde_ou_fenetre`, or in a
// snapshot, in its active window first, then in the others. Empty when none.
QJsonObject controle(const QJsonObject &sonde_ou_fenetre, const QString &nom);
// The topmost control of the window `fenetre` of class `classe` (any when
// empty) at `p` on the screen; empty when none.
QJsonObject controle_en(const QJsonObject &fenetre, QPoint p, const QString &classe = {});
// The controls of the window `fenetre` of class `classe`.
QList<QJsonObject> controles_de_classe(const QJsonObject &fenetre, const QString &classe);
// What a control shows: its text, a list's current row's.
QString texte(const QJsonObject &controle);
// Where a control or a window stands on the screen.
QRect geometrie(const QJsonObject &controle_ou_fenetre);

// The text of the message box shown (a QMessageBox), the active one when
// several are; empty when none is.
QString message_montre(const QJsonObject &sonde);

// The name of the control that has the keyboard focus (its class when it has
// none); empty when no control of the program has it.
QString focus(const QJsonObject &sonde);
