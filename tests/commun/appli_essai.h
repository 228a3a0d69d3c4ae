#pragma once

// A small application folder for the reading workshop's tests: the template
// (no page, as a new book starts), a few books, a picture, a book without any
// page and a file that is not a book.

#include "livre_essai.h"

#include "base/copie_modele.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStringList>

inline void creer_image_essai(const QString &chemin, const QColor &couleur)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(couleur);
    QPainter p(&image);
    p.setBrush(Qt::yellow);
    p.drawEllipse(100, 60, 120, 120);
    p.end();
    image.save(chemin);
}

// Fills `dossier` (which must exist) and returns it ending with "/".
inline QString creer_appli_essai(const QString &dossier)
{
    QDir d(dossier);
    d.mkpath(QStringLiteral("images"));
    creer_image_essai(d.filePath(QStringLiteral("images/chat.png")), QColor(120, 180, 255));
    creer_image_essai(d.filePath(QStringLiteral("images/chien.png")), QColor(255, 160, 120));
    creer_livre_essai(d.filePath(nom_modele_livre), {});
    creer_livre_essai(d.filePath(QStringLiteral("contes.bib")),
                      {{QStringLiteral("L'oiseau chante. Le chat dort."), QStringLiteral("Chat.PNG")},
                       {QStringLiteral("Dis-moi, où vas-tu ?\r\n-Je vais à l'école."), QStringLiteral("chien.png")},
                       {QString(), QString()},
                       {QStringLiteral("Il était une fois un petit loup."), QStringLiteral("absente.png")}});
    creer_livre_essai(d.filePath(QStringLiteral("animaux.bib")),
                      {{QStringLiteral("Le lapin mange une carotte."), QStringLiteral("chat.png")},
                       {QStringLiteral("La vache donne du lait."), QString()},
                       {QStringLiteral("Le cheval galope."), QString()}});
    creer_livre_essai(d.filePath(QStringLiteral("Contes.du.soir.bib")),
                      {{QStringLiteral("La lune se lève."), QString()}});
    creer_livre_essai(d.filePath(QStringLiteral("vide.bib")), {});
    QFile n_importe_quoi(d.filePath(QStringLiteral("abimé.bib")));
    n_importe_quoi.open(QIODevice::WriteOnly);
    static constexpr char access[] = "Standard Jet DB\0\0\0 ceci n'est pas un livre";
    n_importe_quoi.write(access, sizeof access - 1);
    return QDir::cleanPath(d.absolutePath()) + QLatin1Char('/');
}
