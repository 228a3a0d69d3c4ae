#pragma once

#include <QList>
#include <functional>

// Draws chosen in advance: each value picks label k among n laid labels.
struct HasardScripte {
    QList<double> valeurs;
    int lus = 0;

    static double pour(int k, int n) { return (k - 1 + 0.5) / (n - 1); }
    static HasardScripte etiquettes(std::initializer_list<int> ks, int n)
    {
        HasardScripte h;
        for (int k : ks)
            h.valeurs.append(pour(k, n));
        return h;
    }
    std::function<double()> fonction()
    {
        return [this] { return lus < valeurs.size() ? valeurs.at(lus++) : (++lus, 0.0); };
    }
};
