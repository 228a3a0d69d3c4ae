#include "zone_texte.h"

#include "texte/composition.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>

#include <malloc.h>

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

// The longest run of characters with no space to break a line at.
qsizetype plus_longue_suite(QStringView texte)
{
    qsizetype plus_longue = 0;
    qsizetype suite = 0;
    for (const QChar c : texte) {
        suite = c.isSpace() ? 0 : suite + 1;
        plus_longue = std::max(plus_longue, suite);
    }
    return plus_longue;
}

qsizetype plus_longue_suite(const QTextDocument &document)
{
    qsizetype plus_longue = 0;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next())
        plus_longue = std::max(plus_longue, plus_longue_suite(bloc.text()));
    return plus_longue;
}

// A long paragraph keeps its shaped text: else Qt shapes it again, whole, each
// time it places the caret or draws, several times for one key.
void garder_mise_en_page(const QTextDocument &document, int position, int ajoutes)
{
    constexpr int paragraphe_long = 10'000;
    const QTextBlock fin = document.findBlock(position + ajoutes).next();
    for (QTextBlock bloc = document.findBlock(position); bloc.isValid() && bloc != fin; bloc = bloc.next())
        if (bloc.length() > paragraphe_long && bloc.layout())
            bloc.layout()->setCacheEnabled(true);
}

// Qt lays a paragraph out whole, shaping it piece by piece in buffers that
// glibc maps and unmaps one by one; each unmapping interrupts every core the
// program's threads ran on, which made a 1 MiB paragraph three times slower to
// lay out. While a long text is laid out they stay in the heap, given back
// once it is done.
class tas_retenu
{
public:
    explicit tas_retenu(bool long_texte) : actif_(long_texte)
    {
        if (!actif_)
            return;
        mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    }
    ~tas_retenu()
    {
        if (!actif_)
            return;
        // glibc's defaults.
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        malloc_trim(0);
    }
    tas_retenu(const tas_retenu &) = delete;
    tas_retenu &operator=(const tas_retenu &) = delete;

private:
    bool actif_;
};

} // namespace

zone_texte::zone_texte(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab goes to the next control, as in every other box: never a tab
    // character in the text.
    setTabChangesFocus(true);
    // Typing, cutting, undoing: chosen again once the text changed.
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int ajoutes) {
        garder_mise_en_page(*document(), position, ajoutes);
        if (!coupure_posee_)
            choisir_coupure(plus_longue_suite(*document()));
    });
}

void zone_texte::setPlainText(const QString &texte)
{
    poser(plus_longue_suite(texte), texte.size(), [&] { QPlainTextEdit::setPlainText(texte); });
}

// A change whose longest word is known beforehand, laid out in the mode it
// needs: its steps (the box emptied, then filled) choose nothing. The mode
// goes back to the box's own only once the long word is gone.
void zone_texte::poser(qsizetype plus_long_mot, qsizetype taille_posee, const std::function<void()> &changement)
{
    if (plus_long_mot > plus_long_mot_)
        choisir_coupure(plus_long_mot);
    coupure_posee_ = true;
    {
        const tas_retenu tas(taille_posee > 100'000);
        changement();
    }
    coupure_posee_ = false;
    choisir_coupure(plus_longue_suite(*document()));
}

void zone_texte::choisir_coupure(qsizetype plus_long_mot)
{
    plus_long_mot_ = plus_long_mot;
    if (!coupe_partout_)
        coupure_propre_ = wordWrapMode();
    const qreal largeur_lettre = std::max(1, fontMetrics().averageCharWidth());
    const bool trop_large = plus_long_mot_ * largeur_lettre > viewport()->width();
    if (trop_large == coupe_partout_)
        return;
    coupe_partout_ = trop_large;
    setWordWrapMode(trop_large ? QTextOption::WrapAnywhere : coupure_propre_);
}

void zone_texte::resizeEvent(QResizeEvent *e)
{
    QPlainTextEdit::resizeEvent(e);
    choisir_coupure(plus_long_mot_);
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
    poser(std::max(plus_long_mot_, plus_longue_suite(texte)), texte.size(), [&] { insertPlainText(texte); });
    ensureCursorVisible();
}
