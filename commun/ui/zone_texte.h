#pragma once

#include <QPlainTextEdit>

#include <functional>

// The suite's one multi-line text box. Tab and Shift+Tab leave it for the next
// or previous control, never writing a tab character. What the clipboard, the selection or a
// drop brings in is inserted only when it really holds text, and then as plain
// text, composed (texte_compose); when it holds nothing, nothing happens, by
// every road (keys, middle click, context menu, drop). Qt 6.4's own insertion
// ends the program on a clipboard or selection that no program owns (an offer
// without formats). The clipboard's owner is asked once: its list of formats,
// then its text in one format.
class zone_texte : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit zone_texte(QWidget *parent = nullptr);

    // Why a text cannot be the box's (empty when it can): a paste or a drop
    // that would make the box's text one is refused at once, before it is
    // laid out, and collage_refuse() tells why.
    using Refus = std::function<QString(const QString &)>;
    void borner(Refus refus) { refus_ = std::move(refus); }

signals:
    void collage_refuse(const QString &pourquoi);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    Refus refus_;
};
