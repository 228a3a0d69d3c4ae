/*
 * Finds a known volume control on the PATH and starts it detached, with the environment given to
 * launched programs; otherwise it shows a message box.
 */
#include "volume.h"

#include "bus_session.h"
#include "messages.h"

#include <QProcess>
#include <QStandardPaths>

// Tried in the order listed, and the first found wins. It is returned with its full path and its
// own arguments.
std::optional<commande_melangeur> melangeur_installe()
{
    // PulseAudio's own first, then the desktops' sound settings.
    static const commande_melangeur connus[] = {
        {QStringLiteral("pavucontrol"), {}},
        {QStringLiteral("pavucontrol-qt"), {}},
        {QStringLiteral("mate-volume-control"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
        {QStringLiteral("kcmshell6"), {QStringLiteral("kcm_pulseaudio")}},
        {QStringLiteral("kcmshell5"), {QStringLiteral("kcm_pulseaudio")}},
        {QStringLiteral("xfce4-mixer"), {}},
    };
    for (const commande_melangeur &m : connus) {
        const QString chemin = QStandardPaths::findExecutable(m.programme);
        if (!chemin.isEmpty())
            return commande_melangeur{chemin, m.arguments};
    }
    return std::nullopt;
}

void ouvrir_volume(QWidget *parent, const recherche_melangeur &chercher)
{
    // The lookup is the function passed in, melangeur_installe unless another is given.
    if (const auto melangeur = chercher()) {
        // It reaches the session's bus by itself, as if started from the desktop.
        QProcess processus;
        processus.setProgram(melangeur->programme);
        processus.setArguments(melangeur->arguments);
        processus.setProcessEnvironment(environnement_des_programmes_lances());
        // startDetached runs the control independently of this function; if it fails to start, the
        // message below is shown.
        if (processus.startDetached())
            return;
    }
    // Reached when no control was found or it could not start.
    message_ok(parent, QStringLiteral("L'accessoire pour ajuster le son, n'est pas disponible sur cette machine!"));
}
