#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The desktop's volume control, started from the workshops' loudspeaker.
struct commande_melangeur {
    QString programme;
    QStringList arguments;
};

// The first volume control installed on the PATH, nothing when there is none.
std::optional<commande_melangeur> melangeur_installe();

using recherche_melangeur = std::function<std::optional<commande_melangeur>()>;

// Starts the volume control without waiting for it; when there is none or it
// cannot start, says so in a message box.
void ouvrir_volume(QWidget *parent, const recherche_melangeur &chercher = melangeur_installe);
