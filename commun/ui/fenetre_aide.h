#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

// The guides are a few pages (a few kilobytes): a longer file is none of
// them, and would keep the window's layout busy for long.
inline constexpr qint64 taille_aide_max = 64 * 1024;

// A program's help: a short HTML guide of the application folder shown in a
// window of its own, beside the screen (not modal), from its contents; its links
// lead from topic to topic.
class fenetre_aide : public QWidget
{
    Q_OBJECT
public:
    fenetre_aide(const QString &titre, QWidget *parent);

    // Reads the document; false when it is missing, unreadable, no regular
    // file, longer than taille_aide_max or nested deeper than a guide
    // (profondeur_html.h).
    bool charger(const QString &chemin);
    void montrer_sommaire();

private:
    QTextBrowser *texte = nullptr; // the guide's text
};

// The help button: opens `nom_fichier` of `dossier` on its contents, or raises
// the window already open (kept in `fenetre`). A missing or unreadable file is
// said in a French message naming it.
void ouvrir_aide(QPointer<fenetre_aide> &fenetre, QWidget *parent, const QString &dossier, const QString &nom_fichier);
