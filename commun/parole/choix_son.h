#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The voice and rate buttons of a workshop: which one is lit, and what a click
// does on the speech channel. Kept apart from the widgets so it runs without a screen.

enum class bouton_son { homme, femme, lent, moyen, rapide };

constexpr quint32 jaune_choix = 0x0000FFFF;    // &H00BBGGRR
constexpr quint32 gris_lecture = 0x00E0E0E0;   // the reading workshop's unlit buttons

class choix_son {
public:
    struct actions {
        std::function<void()> montrer;                       // shows the colours at once
        std::function<void(const QString &)> changer_voix;   // reopens the channel on a voice section
        std::function<void(int)> regler_vitesse;
    };
    // The process's speech channel (montrer does nothing).
    static actions actions_canal();

    explicit choix_son(actions a = actions_canal(), quint32 gris = gris_lecture);

    void regler_montrer(std::function<void()> montrer) { actions_.montrer = std::move(montrer); }

    // &H00BBGGRR; every button is unlit until it is clicked, but those lit at start.
    quint32 couleur(bouton_son b) const;

    // Buttons lit from the start (the rate the kit reported) until the first click.
    void allumer_depart(std::initializer_list<bouton_son> boutons);

    // homme or femme: the voice lights, the channel reopens on it, then the medium
    // rate is chosen as if its button were clicked.
    void changer_voix(bouton_son voix);

    // vitesse_lente, vitesse_moyenne or vitesse_rapide: its button lights, the rate is set.
    void changer_vitesse(int vitesse);

private:
    actions actions_;
    quint32 gris_;
    std::optional<bouton_son> voix_, vitesse_;
    QList<bouton_son> depart_;
};
