// A page at the bound through corpus itself, driven from outside as the
// teacher drives it: the built program on a copy of the demo folder, "Pompon
// le chat" shown, "modifier", the whole text selected (Ctrl+A) and pasted over
// (Ctrl+V) from the clipboard held by xclip, then "VALIDER MODIFICATION". Each
// timed from the key's or the button's press sent through the X server to the
// last drawing the server reports in the window, the program then idle: 1 MiB
// as one paragraph, a word of a million letters (targets: p90 ≤ 300 ms), and
// 1 MiB in paragraphs for reference. Run under an X server (xvfb-run).

#include "demarrage_x.h"
#include "livres_banc.h"
#include "outils_bench.h"

#include "texte/regles_page.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <X11/keysym.h>

namespace {

// The page screen, from its window's corner, and the chooser's "Pompon le chat" and "voir ce livre".
const QPoint modifier(452, 69);
const QPoint valider_modification(452, 34);
const QPoint pompon(84, 237);
const QPoint voir_ce_livre(415, 81);

bool attendre(const std::function<bool()> &condition, int ms = 60000)
{
    const QDeadlineTimer limite(ms);
    while (!condition()) {
        if (limite.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

// corpus on "Pompon le chat": its page screen, 0 when a step failed.
xcb_window_t ouvrir_pompon(ecran_x &x, QProcess &corpus, const QString &programme)
{
    corpus.start(programme, {});
    xcb_window_t choix = 0;
    if (!attendre([&] { return (choix = x.fenetre_nommee(QStringLiteral("corpus"))) != 0; }) || !x.repond(choix))
        return 0;
    // The chooser drawn and listing its books before the click.
    x.suivre_dessins(choix);
    if (x.fin_des_dessins(choix, false) < 0)
        return 0;
    x.cliquer(x.coin(choix) + pompon);
    if (!x.repond(choix))
        return 0;
    x.cliquer(x.coin(choix) + voir_ce_livre);
    xcb_window_t pages = 0;
    if (!attendre([&] {
            return !x.fenetre_nommee(QStringLiteral("corpus"))
                && (pages = x.fenetre_nommee(QStringLiteral("CORPUS"))) != 0;
        }))
        return 0;
    x.donner_clavier(pages);
    return x.suivre_dessins(pages) && x.fin_des_dessins(pages, false) >= 0 ? pages : 0;
}

// xclip holding `texte` on the clipboard until it is stopped.
bool au_presse_papiers(QProcess &xclip, const QString &texte)
{
    arreter(xclip);
    // What it says of each request is not read: a full pipe would stop it.
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                          QStringLiteral("clipboard")});
    if (!xclip.waitForStarted())
        return false;
    xclip.write(texte.toUtf8());
    // No event loop runs here: the text is written out before the channel closes.
    while (xclip.bytesToWrite() > 0)
        if (!xclip.waitForBytesWritten(10000))
            return false;
    xclip.closeWriteChannel();
    // The clipboard is the text's once xclip has read it all and owns it.
    return attendre([] {
        QProcess cibles;
        cibles.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                               QStringLiteral("clipboard"), QStringLiteral("-t"),
                                               QStringLiteral("TARGETS")});
        return cibles.waitForFinished() && cibles.exitCode() == 0 && cibles.readAll().contains("UTF8_STRING");
    });
}

// Page 1 of "Pompon le chat" as stored: its length in characters, line ends CR LF.
qsizetype page_1_enregistree(const QString &dossier)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {QDir(dossier).filePath(QStringLiteral("Pompon le chat.bib")),
                  QStringLiteral("select length(texte) from textes order by ordre limit 1;")});
    return sqlite.waitForFinished() ? sqlite.readAll().trimmed().toLongLong() : -1;
}

struct Cas {
    QString nom;
    QString texte;
    double cible_ms;  // negative: for reference
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ecran_x x;
    if (!x.ok())
        return 1;
    sortie << QStringLiteral("charge de la machine (1 min) : %1\n").arg(charge_machine());
    QTemporaryDir dossier;
    copier_dossier_demo(dossier.path(), true);
    QProcess corpus;
    const xcb_window_t pages = ouvrir_pompon(x, corpus, dossier.filePath(QStringLiteral("corpus")));
    if (!pages) {
        sortie << "corpus ne montre pas « Pompon le chat »\n";
        return 1;
    }
    const std::vector<Cas> cas{
        {QStringLiteral("1 Mio d'un seul paragraphe"), phrases_jusqu_a(taille_texte_page_max), 300},
        {QStringLiteral("un mot d'un million de lettres"), QString(1'000'000, u'a'), 300},
        {QStringLiteral("1 Mio en paragraphes de 10 phrases"), phrases_jusqu_a(taille_texte_page_max, 10), -1},
    };
    constexpr int fois = 15;
    QProcess xclip;
    int echecs = 0;
    for (const Cas &c : cas) {
        if (!au_presse_papiers(xclip, c.texte)) {
            sortie << "xclip ne tient pas le presse-papiers\n";
            return 1;
        }
        std::vector<double> collages, validations;
        for (int i = 0; i < fois; ++i) {
            // "modifier", then the whole text selected: drawn before the clock starts.
            x.cliquer(x.coin(pages) + modifier);
            x.fin_des_dessins(pages, false);
            x.touche(XK_a, XK_Control_L);
            x.fin_des_dessins(pages, false);

            x.oublier_dessins();
            double depart = x.touche(XK_v, XK_Control_L);
            double fin = x.fin_des_dessins(pages);
            if (fin < 0)
                break;
            collages.push_back(fin - depart);

            x.oublier_dessins();
            depart = x.cliquer(x.coin(pages) + valider_modification);
            fin = x.fin_des_dessins(pages);
            if (fin < 0)
                break;
            validations.push_back(fin - depart);
        }
        const qsizetype stockee = page_1_enregistree(dossier.path());
        const qsizetype attendue = c.texte.size() + c.texte.count(u'\n');
        if (collages.size() < fois || validations.size() < fois || stockee != attendue) {
            sortie << QStringLiteral("%1 : le programme ne répond plus ou la page enregistrée a %2 caractères "
                                     "(%3 attendus)\n")
                          .arg(c.nom)
                          .arg(stockee)
                          .arg(attendue);
            ++echecs;
        }
        rapport_ms(QStringLiteral("Ctrl+V de %1 sur la page modifiée, de la touche à l'écran dessiné").arg(c.nom),
                   collages, c.cible_ms, tenue_par::p90);
        rapport_ms(QStringLiteral("« VALIDER MODIFICATION » de %1, du clic à l'écran dessiné").arg(c.nom),
                   validations, c.cible_ms, tenue_par::p90);
    }
    arreter(xclip);
    arreter(corpus);
    sortie << QStringLiteral("charge de la machine (1 min) : %1\n").arg(charge_machine());
    return echecs ? 1 : fin_du_banc();
}
