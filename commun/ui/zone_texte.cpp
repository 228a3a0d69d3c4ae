#include "zone_texte.h"

#include "texte/composition.h"

#include <QMimeData>

zone_texte::zone_texte(QWidget *parent) : QPlainTextEdit(parent) {}

bool zone_texte::canInsertFromMimeData(const QMimeData *source) const
{
    // An offer is only asked for its text: its list of formats may be empty.
    return source && source->hasText() && !source->text().isEmpty();
}

void zone_texte::insertFromMimeData(const QMimeData *source)
{
    if (!(textInteractionFlags() & Qt::TextEditable) || !canInsertFromMimeData(source))
        return;
    insertPlainText(texte_compose(source->text()));
    ensureCursorVisible();
}
