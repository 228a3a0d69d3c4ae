#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "appli/hasard.h"
#include "texte/espaces.h"

// Blanks of a cloze: how many a layout gets, which labels may become one,
// and the draw itself, shared by the two cloze screens.

constexpr int nb_trous_max = 6;

// Int(labels ÷ 2), at most six.
int nb_trous_pour(int nb_etiquettes);

// Cloze with dragged words: no '"', '!', '?' or '#', at least 2 characters.
bool legende_eligible_closure(const QString &legende);
// Cloze with typed words: no '"', '!' or '#', at least 3 characters.
bool legende_eligible_closureB(const QString &legende);

struct LimiteTirage {
    int tirages;          // draws allowed for one blank
    bool tirage_en_plus;  // the draw past the limit is still made before giving up
};
constexpr LimiteTirage limite_closure{900, true};
constexpr LimiteTirage limite_closureB{1500, false};

struct TirageTrous {
    QList<int> trous;          // label numbers, in draw order
    bool interrompu = false;   // a blank found no eligible label within the limit
};

// Draws `nb_trous` distinct labels among 1 .. nb_etiquettes − 1 (the first word is
// never blanked), each k = Int(r × (nb_etiquettes − 1)) + 1, drawing again while
// the label is not eligible or already a blank.
TirageTrous tirer_trous(const QStringList &legendes, int nb_trous,
                        const std::function<bool(const QString &)> &eligible, LimiteTirage limite,
                        const std::function<double()> &hasard = tirage);
