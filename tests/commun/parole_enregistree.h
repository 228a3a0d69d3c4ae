#pragma once

// A speech channel for screen tests: it says nothing and records what the
// screens hand over, with the rate in force. In place while it lives.

#include "parole/parole.h"

#include <QList>
#include <QString>

class parole_enregistree : public canal_parole_substitut
{
public:
    struct Dit {
        QString texte;
        int vitesse;
        friend bool operator==(const Dit &, const Dit &) = default;
    };

    parole_enregistree() { remplacer_canal_parole(this); }
    ~parole_enregistree() override { remplacer_canal_parole(nullptr); }

    void dire(const QString &texte) override { dits.append({texte, vitesse}); }
    void arreter() override { ++arrets; }
    void regler_vitesse(int v) override { vitesse = v; }
    int etat() override { return 2; }  // every text is said at once

    QStringList textes() const
    {
        QStringList t;
        for (const Dit &d : dits)
            t.append(d.texte);
        return t;
    }

    QList<Dit> dits;
    int arrets = 0;
    int vitesse = 0;
};
