/*
 * Builds a JSON picture of the visible top-level windows and their controls, and a timer object
 * that rewrites it to a file whenever it changes. instantane_ecran walks each visible window.
 * relever_controles recurses through child widgets, and decrire fills in the fields for each kind
 * of control and decides whether to go further down. demarrer_sonde_ecran creates the probe, owned
 * by the application, only when the environment variable names a file.
 */
#include "sonde_ecran.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <cstdlib>

namespace {

// A text box's first characters only: a page of a megabyte costs nothing.
constexpr qsizetype debut_texte_max = 2000;

// Screen coordinates: the top-left corner mapped from (0, 0), with the widget's own width and
// height.
QJsonArray geometrie(const QWidget *w)
{
    const QPoint coin = w->mapToGlobal(QPoint(0, 0));
    return {coin.x(), coin.y(), w->width(), w->height()};
}

// A null widget gives JSON null, which is what "focus" and "modale_active" hold when nothing has
// focus or no modal widget is active.
QJsonValue designation(const QWidget *w, bool avec_titre = false)
{
    if (!w)
        return QJsonValue::Null;
    QJsonObject o{{QStringLiteral("classe"), QString::fromLatin1(w->metaObject()->className())},
                  {QStringLiteral("nom"), w->objectName()}};
    if (avec_titre)
        o.insert(QStringLiteral("titre"), w->window()->windowTitle());
    return o;
}

// Walked block by block up to the bound: toPlainText() would copy the whole text.
void decrire_document(QJsonObject &o, const QTextDocument *document)
{
    QString debut;
    // Stops once the bound is reached, and each block is cut to the room left. Example: a first
    // block of 1,999 characters plus its '\n' fills 2,000, and the next block adds nothing.
    for (QTextBlock b = document->begin(); b.isValid() && debut.size() < debut_texte_max; b = b.next()) {
        if (b != document->begin())
            debut += QLatin1Char('\n');
        debut += b.text().left(debut_texte_max - debut.size());
    }
    o.insert(QStringLiteral("texte"), debut.left(debut_texte_max));
    // characterCount includes the document's final paragraph separator, so one is taken off; an
    // empty document reports 0.
    o.insert(QStringLiteral("longueur"), qMax(0, document->characterCount() - 1));
}

void decrire_vue(QJsonObject &o, const QAbstractItemView *vue)
{
    const QModelIndex courant = vue->currentIndex();
    o.insert(QStringLiteral("ligne"), courant.isValid() ? courant.row() : -1);
    o.insert(QStringLiteral("texte"), courant.isValid() ? courant.data().toString() : QString());
    // Rows are counted under the view's root index, so a view rooted in a subtree reports that
    // level's count.
    o.insert(QStringLiteral("lignes"), vue->model() ? vue->model()->rowCount(vue->rootIndex()) : 0);
    QJsonArray choisies;
    // selectedRows returns only rows whose every column is selected.
    if (vue->selectionModel())
        for (const QModelIndex &i : vue->selectionModel()->selectedRows())
            choisies.append(i.row());
    o.insert(QStringLiteral("choisies"), choisies);
}

// The widget's own description when it is a control; whether to look inside it
// (a control's own parts, a combo's field or a view's viewport, are not).
bool decrire(QJsonObject &o, const QWidget *w)
{
    // Labels, buttons and line edits fall through to return true, so their children are still
    // walked; every other described kind stops the descent.
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        o.insert(QStringLiteral("texte"), l->text());
    } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        o.insert(QStringLiteral("texte"), b->text());
        if (b->isCheckable())
            o.insert(QStringLiteral("coche"), b->isChecked());
        o.insert(QStringLiteral("enfonce"), b->isDown());
    } else if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
        // In a password or no-echo mode, only whether the field is empty is reported, never its
        // text.
        if (e->echoMode() == QLineEdit::Normal)
            o.insert(QStringLiteral("texte"), e->text());
        else
            o.insert(QStringLiteral("vide"), e->text().isEmpty());
    } else if (const auto *t = qobject_cast<const QPlainTextEdit *>(w)) {
        decrire_document(o, t->document());
        return false;
    } else if (const auto *t = qobject_cast<const QTextEdit *>(w)) {
        decrire_document(o, t->document());
        return false;
    } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
        o.insert(QStringLiteral("texte"), c->currentText());
        o.insert(QStringLiteral("ligne"), c->currentIndex());
        o.insert(QStringLiteral("lignes"), c->count());
        o.insert(QStringLiteral("liste_ouverte"), c->view() && c->view()->isVisible());
        return false;
    } else if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w)) {
        o.insert(QStringLiteral("texte"), s->text());
        return false;
    } else if (const auto *v = qobject_cast<const QAbstractItemView *>(w)) {
        decrire_vue(o, v);
        return false;
    }
    return true;  // a container: what it holds, and itself when named
}

void relever_controles(QJsonArray &controles, const QWidget *parent)
{
    for (const QObject *enfant : parent->children()) {
        const auto *w = qobject_cast<const QWidget *>(enfant);
        // Child windows (dialogs, popups) are skipped here, since they are listed among the
        // top-level windows. A hidden widget is skipped together with its whole subtree.
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        QJsonObject o;
        const bool dedans = decrire(o, w);
        // A widget gets an entry only when it has a description or an objectName. An unnamed plain
        // container adds nothing of its own but is still walked.
        if (!o.isEmpty() || !w->objectName().isEmpty()) {
            o.insert(QStringLiteral("classe"), QString::fromLatin1(w->metaObject()->className()));
            o.insert(QStringLiteral("nom"), w->objectName());
            o.insert(QStringLiteral("nom_accessible"), w->accessibleName());
            o.insert(QStringLiteral("actif"), w->isEnabled());
            o.insert(QStringLiteral("focus"), w->hasFocus());
            o.insert(QStringLiteral("geometrie"), geometrie(w));
            controles.append(o);
        }
        if (dedans)
            relever_controles(controles, w);
    }
}

} // namespace

QJsonObject instantane_ecran()
{
    QJsonArray fenetres;
    for (const QWidget *f : QApplication::topLevelWidgets()) {
        if (!f->isVisible())
            continue;
        QJsonArray controles;
        relever_controles(controles, f);
        fenetres.append(QJsonObject{
            {QStringLiteral("classe"), QString::fromLatin1(f->metaObject()->className())},
            {QStringLiteral("nom"), f->objectName()},
            {QStringLiteral("titre"), f->windowTitle()},
            {QStringLiteral("active"), f == QApplication::activeWindow()},
            {QStringLiteral("modale"), f->isModal()},
            {QStringLiteral("geometrie"), geometrie(f)},
            {QStringLiteral("controles"), controles},
        });
    }
    // The windows, in QApplication::topLevelWidgets order, plus the focus and active modal widgets
    // described once more at the top.
    return {
        {QStringLiteral("fenetres"), fenetres},
        {QStringLiteral("focus"), designation(QApplication::focusWidget())},
        {QStringLiteral("modale_active"), designation(QApplication::activeModalWidget(), true)},
    };
}

sonde_ecran::sonde_ecran(const QString &fichier, QObject *parent)
    : QObject(parent), fichier_(fichier), minuterie_(new QTimer(this))
{
    // The program's own pace, short enough for a test never to wait on it.
    minuterie_->setInterval(30);
    connect(minuterie_, &QTimer::timeout, this, &sonde_ecran::relever);
    minuterie_->start();
}

void sonde_ecran::relever()
{
    // Compact JSON compared byte for byte: an unchanged screen writes nothing.
    const QByteArray instantane = QJsonDocument(instantane_ecran()).toJson(QJsonDocument::Compact);
    if (instantane == dernier_)
        return;
    QSaveFile f(fichier_);
    // dernier_ changes only after the whole write and the commit succeed, so a failed write is
    // tried again on the next tick even if the screen has not changed.
    if (f.open(QIODevice::WriteOnly) && f.write(instantane) == instantane.size() && f.commit())
        dernier_ = instantane;
}

void demarrer_sonde_ecran()
{
    const char *fichier = std::getenv("QUOBREL_SONDE");
    // Owned by qApp and deleted with it; no handle is kept.
    if (fichier && *fichier)
        new sonde_ecran(QFile::decodeName(fichier), qApp);
}
