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
//
// A text holding a word wider than the box is broken anywhere: Qt's line
// breaking of one unbreakable word grows with its square (a million letters
// froze the program for minutes). Other texts keep the box's own wrap mode.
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

    // Hides QPlainTextEdit's own: the wrap mode is chosen before the text is
    // laid out, which a change's signal comes too late for.
    void setPlainText(const QString &texte);

signals:
    void collage_refuse(const QString &pourquoi);

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void choisir_coupure(qsizetype plus_long_mot);
    void poser(qsizetype plus_long_mot, qsizetype taille_posee, const std::function<void()> &changement);

    Refus refus_;
    qsizetype plus_long_mot_ = 0;
    bool coupe_partout_ = false;
    bool coupure_posee_ = false;
    QTextOption::WrapMode coupure_propre_ = QTextOption::WrapAtWordBoundaryOrAnywhere;
};
