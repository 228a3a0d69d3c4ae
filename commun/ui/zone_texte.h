#pragma once

#include <QPlainTextEdit>

// The suite's one multi-line text box. What the clipboard, the selection or a
// drop brings in is inserted only when it really holds text, and then as plain
// text, composed (texte_compose); when it holds nothing, nothing happens, by
// every road (keys, middle click, context menu, drop). Qt 6.4's own insertion
// ends the program on a clipboard or selection that no program owns (an offer
// without formats).
class zone_texte : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit zone_texte(QWidget *parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
