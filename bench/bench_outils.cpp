// The word tools of the writing workshop on a "DICO.MDB" of 50,000 words, one
// theme of 5,000 words of which 500 have a picture: what the pupil waits for
// after each click up to its result drawn on screen, the switch of the picture
// dictionary between words and pictures, and what the teacher waits for in the
// lists editor. Prints the median and the 90th percentile. Run on an X server.

#include "application_banc.h"
#include "dico_banc.h"
#include "outils_bench.h"

#include "outils/edit_listes.h"
#include "outils/panneau_outils.h"

#include "appli/etat_appli.h"
#include "base/themes.h"
#include "ui/porteur_mot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A voice that never speaks and reports no sound on click, so the panel adds no sound to the
// timings.
struct muette : parole_outils {
    bool clic_sonore() const override { return false; }
    void dire(const QString &) override {}
};

// The letter held by the number of words nearest 30,000.
QString lettre_frequente(const QStringList &mots)
{
    QString meilleure;
    // Starts at the number of words, so only a letter whose count is nearer 30,000 than that can
    // win; when none is, the empty string comes back.
    qsizetype ecart = mots_banc;
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        qsizetype n = 0;
        for (const QString &m : mots)
            n += m.contains(QChar(c), Qt::CaseInsensitive) ? 1 : 0;
        // Only a strictly nearer letter replaces the last, so on a tie the earlier letter stays:
        // counts of 29,600 for "e" and 30,400 for "i" both miss by 400, and "e" is kept.
        if (std::abs(n - 30000) < ecart) {
            ecart = std::abs(n - 30000);
            meilleure = QChar(c);
        }
    }
    return meilleure;
}

// Hosts the tools panel in a 1100×700 window: a bar at the bottom left holds the line the pupil
// writes in, and the panel sits at x 460.
class hote : public QWidget
{
public:
    explicit hote(EtatAppli &etat)
    {
        resize(1100, 700);
        auto *barre = new QWidget(this);
        barre->setGeometry(0, 560, 460, 60);
        ecrire = new QLineEdit(barre);
        ecrire->setGeometry(5, 5, 170, 25);
        // The dictionary is opened before the panel is built and handed it, along with the line,
        // the word holder and the silent voice; the themes base lives only until the panel has
        // prepared its start from it.
        dico.ouvrir(etat.dossier_appli);
        BaseThemes themes;
        themes.ouvrir(etat.dossier_appli);
        panneau = new panneau_outils(etat, dico, *ecrire, porteur, voix, this);
        panneau->move(460, 0);
        panneau->preparer_depart(themes);
    }
    // A descendant found by object name, or null when none has it.
    template <class T> T *controle(const char *nom) const { return findChild<T *>(QLatin1String(nom)); }

    Dictionnaire dico;
    PorteurMot porteur;
    muette voix;
    QLineEdit *ecrire;
    panneau_outils *panneau;
};

// Clicks the middle of cell (l, c) in viewport coordinates; the cell has to lie in view for the
// click to reach it.
void cliquer_cellule(QTableWidget *g, int l, int c)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(l, c)).center());
}

// Same for row `rang` of a list; the word-list caller scrolls the item into view first.
void cliquer_item(QListWidget *l, int rang)
{
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(rang)).center());
}

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv, QStringLiteral("Gravon"));
    if (!banc.prete())
        return 1;
    QTemporaryDir dossier;
    // Generated once and shared by the dictionary and the letter search.
    const QStringList mots = mots_francais(mots_banc);
    if (!creer_dico_banc(dossier.path(), mots))
        return 1;
    const QString lettre = lettre_frequente(mots);
    EtatAppli etat;
    // Kept with a trailing slash, the form the panel and the editor are handed.
    etat.dossier_appli = dossier.path() + u'/';

    QByteArray liste400, liste20000, intitules;
    for (int i = 0; i < 400; ++i)
        liste400 += mots.at(i * 101).toLatin1() + "\r\n";
    for (int i = 0; i < 20000; ++i)
        liste20000 += "mot " + QByteArray::number(i) + "\r\n";
    // Two titles; the reports below time title row 0 as the 400-line list and row 1 as the
    // 20,000-line file.
    intitules = "courte\r\nlongue\r\n";
    for (const auto &[nom, octets] : {std::pair{"outils.txt", intitules}, std::pair{"liste1.txt", liste400},
                                      std::pair{"liste2.txt", liste20000}}) {
        QFile f(dossier.filePath(QString::fromLatin1(nom)));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(octets);
    }

    // Seven full constructions and destructions of a host that is never shown.
    rapport("panneau construit (thèmes, premier thème, « animaux »)",
            mesurer(7, {}, [&] { hote h(etat); }), -1);

    // Shown and painted before any click is timed.
    hote h(etat);
    h.show();
    attendre_dessin();
    auto *themes = h.controle<QTableWidget>("liste_theme");
    auto *images = h.controle<QRadioButton>("Option3d1");
    auto *mots_option = h.controle<QRadioButton>("Option3d2");
    auto *List1 = h.controle<QListWidget>("List1");

    // The word view first, so the first theme timing draws the list and the next, after "images",
    // the grid.
    QTest::mouseClick(mots_option, Qt::LeftButton);
    rapport("clic sur le thème, vue en mots (5 000 mots), jusqu'à la liste dessinée",
            mesurer_ecran(15, {}, [&] { cliquer_cellule(themes, 1, 1); }), 100);
    QTest::mouseClick(images, Qt::LeftButton);
    rapport("clic sur le thème, vue en images (150 images), jusqu'à la grille dessinée",
            mesurer_ecran(15, {}, [&] { cliquer_cellule(themes, 1, 1); }), 100);

    // The picture dictionary's switch, on the theme's 5,000 words and its pictures.
    std::vector<qint64> vers_mots, vers_images;
    // Clicks alternate so each one really switches the view; each call takes a single sample, read
    // by front().
    for (int i = 0; i < 15; ++i) {
        const auto m = mesurer_ecran(1, {}, [&] { QTest::mouseClick(mots_option, Qt::LeftButton); });
        const auto g = mesurer_ecran(1, {}, [&] { QTest::mouseClick(images, Qt::LeftButton); });
        vers_mots.push_back(m.front());
        vers_images.push_back(g.front());
    }
    rapport("dictionnaire, « mots » cliqué, jusqu'à la liste dessinée", vers_mots, 100);
    rapport("dictionnaire, « images » cliqué, jusqu'à la grille dessinée", vers_images, 100);

    QTest::mouseClick(mots_option, Qt::LeftButton);
    auto *contient = h.controle<QPushButton>("contient");
    sortie << QStringLiteral("lettre « %1 »\n").arg(lettre);
    rapport("« contient » une lettre fréquente, jusqu'à la liste dessinée",
            mesurer_ecran(
                15,
                [&] {
                    // Untimed setup each round: the letter typed and "jumelle" clicked; only the
                    // "contient" click is timed.
                    h.ecrire->setText(lettre);
                    QTest::mouseClick(h.controle<QWidget>("jumelle"), Qt::LeftButton);
                },
                [&] { QTest::mouseClick(contient, Qt::LeftButton); }),
            200);
    // The count left by the last round.
    sortie << QStringLiteral("  %1 mots listés\n").arg(List1->count());

    // The theme clicked again so List1 holds its words before they are picked.
    cliquer_cellule(themes, 1, 1);
    int k = 0;
    rapport("clic sur un mot de la liste (article cherché), jusqu'à l'écran dessiné",
            mesurer_ecran(
                30, [&] { h.porteur.annuler(); },
                [&] {
                    // Rows step by 997 modulo the count: with 5,000 rows, k = 0, 1, 5, 6 give rows
                    // 0, 997, 4,985 and 982, spread across the list.
                    QListWidgetItem *item = List1->item(int((k++ * 997L) % List1->count()));
                    List1->scrollToItem(item);
                    cliquer_item(List1, List1->row(item));
                }),
            20);
    // Cancelled after the last click too, as before each one.
    h.porteur.annuler();

    // Switches to the tools view whose list of titles is clicked next.
    QTest::mouseClick(h.controle<QWidget>("outils"), Qt::LeftButton);
    auto *Liste_outils = h.controle<QListWidget>("Liste_outils");
    rapport("clic sur un intitulé (liste de 400 lignes), jusqu'à la liste dessinée",
            mesurer_ecran(20, {}, [&] { cliquer_item(Liste_outils, 0); }), 10);

    // Each round builds a new editor on the same folder, picks title row 1 and its first word,
    // then accepts; the editor is destroyed as the lambda ends.
    rapport("éditeur : ouvert, un fichier de 20 000 lignes lu, montré puis réécrit", mesurer_ecran(7, {}, [&] {
                edit_listes e(etat.dossier_appli);
                e.show();
                auto *l = e.findChild<QListWidget *>(QStringLiteral("Liste_outils"));
                cliquer_item(l, 1);
                auto *m = e.findChild<QListWidget *>(QStringLiteral("liste_mots"));
                cliquer_item(m, 0);
                e.done(QDialog::Accepted);
            }),
            100);
    return fin_du_banc();
}
