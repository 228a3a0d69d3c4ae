// What a pupil waits for in the theme chooser, up to the result drawn on
// screen: opening it with 41 themes and their pictures, and a click on a theme,
// counted on the demo dictionary and on the 50,000-word bench dictionary (each
// word of one or two of the 41 themes, two in five with a picture of the demo
// dictionary's, one in ten with a sound, one in twenty marked). Each run
// starts as the workshop does, its dictionary made ready apart once its first
// window is shown, and runs as long as a pupil takes to reach the chooser; the
// first click is held to the target as the median is.
// Run on an X server.

#include "base/dico.h"
#include "base/schemas.h"
#include "base/themes.h"
#include "noyau/choix_theme.h"
#include "noyau/etat_sorbel.h"
#include "application_banc.h"
#include "dico_banc.h"
#include "outils_bench.h"
#include "sorbel_banc.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString nom_theme(int i)
{
    return QStringLiteral("/thème %1/").arg(i + 1);
}

void preparer(const QTemporaryDir &dossier)
{
    creer_base(dossier.filePath(nom_base_themes), SorteBase::themes);
    QList<Theme> themes;
    for (int i = 0; i < 41; ++i)
        themes << Theme{nom_theme(i), image_demo(i)};
    BaseThemes base_themes;
    base_themes.ouvrir(dossier.path());
    base_themes.ajouter(themes);

    creer_base(dossier.filePath(nom_base_dico), SorteBase::dico);
    const QStringList mots = mots_francais(50000);
    QList<MotDico> lignes;
    for (int i = 0; i < 50000; ++i) {
        QString theme = nom_theme(i % 41);
        if (i % 3 == 0)
            theme += nom_theme((i / 3) % 41);
        lignes << MotDico{mots[i], QStringLiteral("le"), theme, 1, i % 20 == 0 ? QStringLiteral("O") : QStringLiteral("N"),
                          i % 5 < 2 ? image_demo(i) : QByteArray(), i % 10 == 7 ? QStringLiteral("son.wav") : QString()};
    }
    Dictionnaire dico;
    dico.ouvrir(dossier.path());
    dico.ajouter_mots(lignes);
}

// The chooser opened and clicked on the dictionary of `dossier`.
void mesurer(const QString &dossier, const QString &quel_dico)
{
    EtatSorbel etat;
    preparer_comme_au_demarrage(etat, dossier);

    rapport(QStringLiteral("choix du thème, ouverture avec ses thèmes et leurs dessins (%1), jusqu'à la fenêtre dessinée")
                .arg(quel_dico),
            mesurer_ouvertures<choix_theme>(20, [&] { ouvrir_choix_theme(etat, nullptr); }), 150);

    choix_theme dialogue(etat);
    dialogue.show();
    QTableWidget *grille = dialogue.findChild<QTableWidget *>(QStringLiteral("liste_theme"));
    int essai = 0;
    QRect case_cliquee;
    const auto choix = mesurer_ecran(
        60,
        [&] {
            const QModelIndex i = grille->model()->index(essai++ % grille->rowCount(), 0);
            grille->scrollTo(i);
            case_cliquee = grille->visualRect(i);
        },
        [&] { QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, case_cliquee.center()); });
    sortie << QStringLiteral("  (dernier choix : %1, %2 mots)\n").arg(dialogue.choix().theme_choisi).arg(dialogue.choix().nb_mots_theme);
    rapport(QStringLiteral("choix du thème, clic sur un thème compté (%1), jusqu'au compte dessiné").arg(quel_dico), choix,
            30, tenue_par::mediane, true);
}

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv);
    if (!banc.prete())
        return 1;
    QTemporaryDir demo;
    copier_dossier_demo(demo.path(), false);
    mesurer(demo.path(), QStringLiteral("dictionnaire de démonstration"));
    QTemporaryDir dossier;
    preparer(dossier);
    mesurer(dossier.path(), QStringLiteral("50 000 mots"));
    return fin_du_banc();
}
