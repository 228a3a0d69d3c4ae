#include "zone_texte.h"

#include "texte/composition.h"

#include <QMimeData>

namespace {

const QString texte_utf8 = QStringLiteral("text/plain;charset=utf-8");
const QString texte_simple = QStringLiteral("text/plain");

// The formats an offer holds, asked of its owner once. A program that holds
// the clipboard and never answers costs the system's wait once: its list,
// empty then, is not asked again.
bool offre_du_texte(const QStringList &formats)
{
    return formats.contains(texte_utf8) || formats.contains(texte_simple);
}

// The offer's text in one request: its UTF-8 form when it lists one, else its
// plain text (QMimeData::text() would ask for the UTF-8 form first, and ask
// again when that request went unanswered).
QString texte_offert(const QMimeData &source, const QStringList &formats)
{
    if (formats.contains(texte_utf8))
        return QString::fromUtf8(source.data(texte_utf8));
    return formats.contains(texte_simple) ? source.text() : QString();
}

} // namespace

zone_texte::zone_texte(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab goes to the next control, as in every other box: never a tab
    // character in the text.
    setTabChangesFocus(true);
}

bool zone_texte::canInsertFromMimeData(const QMimeData *source) const
{
    // Only the list of formats: the text itself is asked for by the paste.
    return source && offre_du_texte(source->formats());
}

void zone_texte::insertFromMimeData(const QMimeData *source)
{
    if (!(textInteractionFlags() & Qt::TextEditable) || !source)
        return;
    const QString texte = texte_compose(texte_offert(*source, source->formats()));
    if (texte.isEmpty())
        return;
    if (refus_) {
        // The box's text as the insertion would leave it, over the selection.
        const QTextCursor curseur = textCursor();
        const QString actuel = toPlainText();
        const QString resultat = actuel.left(curseur.selectionStart()) + texte + actuel.mid(curseur.selectionEnd());
        if (const QString pourquoi = refus_(resultat); !pourquoi.isEmpty()) {
            emit collage_refuse(pourquoi);
            return;
        }
    }
    insertPlainText(texte);
    ensureCursorVisible();
}
