#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

// A program's help: a short HTML guide of the application folder shown in a
// window of its own, beside the screen (not modal), from its contents; its links
// lead from topic to topic.
class fenetre_aide : public QWidget
{
    Q_OBJECT
public:
    fenetre_aide(const QString &titre, QWidget *parent);

    // Reads the document; false when it is missing or unreadable.
    bool charger(const QString &chemin);
    void montrer_sommaire();

    QTextBrowser *texte = nullptr;
};

// The help button: opens `nom_fichier` of `dossier` on its contents, or raises
// the window already open (kept in `fenetre`). A missing or unreadable file is
// said in a French message naming it.
void ouvrir_aide(QPointer<fenetre_aide> &fenetre, QWidget *parent, const QString &dossier, const QString &nom_fichier);
