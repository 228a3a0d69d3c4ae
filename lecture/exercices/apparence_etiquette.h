#pragma once

#include <QColor>
#include <optional>

class QLabel;

// The looks a word label takes in the exercises: a background (none:
// transparent), a text colour, a single-line border, underlined text.
struct ApparenceEtiquette {
    std::optional<QColor> fond;
    QColor texte = Qt::black;
    bool bordure = false;
    bool souligne = false;
};

void appliquer_apparence(QLabel *etiquette, const ApparenceEtiquette &a);

// Colours of the cloze screens.
inline const QColor jaune_reponse(255, 255, 0);
inline const QColor rouge_clair(255, 0, 0);
inline const QColor jaune_repondu(255, 231, 41);
inline const QColor vert_juste(0, 128, 0);
inline const QColor olive_proche(128, 128, 0);
