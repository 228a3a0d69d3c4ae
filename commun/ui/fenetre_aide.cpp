/*
 * Builds a help window around a text browser and fills it from an HTML file read with a size cap
 * and a nesting check. ouvrir_aide keeps at most one window per caller through a QPointer. An open
 * window is scrolled back to its start and raised; otherwise a new one is made, loaded, centred
 * and shown. The window deletes itself on close, which empties the QPointer, so the next call
 * builds afresh.
 */
#include "fenetre_aide.h"

#include "base/resoudre_nom.h"
#include "mesures.h"
#include "messages.h"
#include "modal.h"
#include "noms_controles.h"
#include "profondeur_html.h"
#include "sortie.h"
#include "texte/fichier_texte.h"

#include <QTextBrowser>
#include <QVBoxLayout>

fenetre_aide::fenetre_aide(const QString &titre, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("fenetre_aide"));
    setWindowTitle(titre);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px_taille(7500, 8000));
    texte = new QTextBrowser(this);
    nommer({{texte, "texte"}});
    // Links lead inside the document; nothing is fetched from elsewhere.
    texte->setOpenExternalLinks(false);
    // With no search paths, the browser is given no folder in which to look up relative names.
    texte->setSearchPaths({});
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(texte);
    donner_sortie(*this, [this] { close(); });
}

bool fenetre_aide::charger(const QString &chemin)
{
    const std::optional<QString> contenu = lire_fichier_texte(chemin, taille_aide_max);
    // An empty file also counts as a failure, so an empty window is never shown.
    if (!contenu || contenu->isEmpty() || !profondeur_acceptable(profondeur_html(*contenu)))
        return false;
    texte->setHtml(*contenu);
    montrer_sommaire();
    return true;
}

void fenetre_aide::montrer_sommaire()
{
    texte->moveCursor(QTextCursor::Start);
    texte->ensureCursorVisible();
}

void ouvrir_aide(QPointer<fenetre_aide> &fenetre, QWidget *parent, const QString &dossier, const QString &nom_fichier)
{
    if (fenetre) {
        fenetre->montrer_sommaire();
        fenetre->show();
        fenetre->raise();
        fenetre->activateWindow();
        return;
    }
    auto *f = new fenetre_aide(QStringLiteral("Aide"), parent);
    // A window that failed to load is deleted before the message is shown, and `fenetre` stays
    // empty.
    if (!f->charger(resoudre_nom(dossier, nom_fichier))) {
        delete f;
        message_ok(parent, QStringLiteral("Le fichier d'aide « %1 » est introuvable ou illisible!").arg(nom_fichier),
                   icone_message::avertissement);
        return;
    }
    fenetre = f;
    centrer_sur_ecran(*f);
    f->show();
    f->raise();
    f->activateWindow();
}
