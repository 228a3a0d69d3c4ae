// Start-up as the user sees it: from starting the program (PROGRAMME) to the
// window it opens first on screen, that is mapped by the X server and holding
// what the program drew (not a blank window): Sorbel's splash, dico's main
// window, corpus's book chooser over its page screen. Measured from outside on
// the program itself, beside a bare Qt window of that size started the same
// way in the same run. Median, 90th percentile and the ratio of the medians.
// dico starts on a 50,000-word dictionary. Run under an X server (xvfb-run),
// the application folder as built; fails when the ratio passes its target.

#include "demarrage_x.h"
#include "dico_banc.h"
#include "outils_bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

// The windows the program maps first, in order (sizes in twips at 15 a
// pixel); the last is the one waited for, the others lie under it.
struct attente {
    std::vector<QSize> fenetres;
    const char *nom;  // what the figure times
};

attente fenetres_attendues(const QString &programme)
{
    if (programme == u"dico")
        return {{QSize(522, 420)}, "jusqu'à la fenêtre principale dessinée"};  // 7830 × 6300
    if (programme == u"corpus")  // the page screen, 7785 × 6270, and the chooser over it
        return {{QSize(519, 418), QSize(519, 418)}, "jusqu'au choix du livre dessiné"};
    return {{QSize(376, 271)}, "jusqu'à l'accueil dessiné"};  // the splash, 5640 × 4065
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ecran_x x;
    if (!x.ok())
        return 1;
    std::printf("charge de la machine (1 min) : %s\n", qPrintable(charge_machine()));
    const attente a = fenetres_attendues(QStringLiteral(PROGRAMME));
    const std::vector<QSize> &fenetres = a.fenetres;
    const QSize taille = fenetres.back();
    QString programme = QStringLiteral(DOSSIER_APPLI_DEMO "/" PROGRAMME);
    // The dictionary editor is timed on a large dictionary: a copy of the
    // demo folder, the program with it, holding the bench's 50,000 words.
    QTemporaryDir dossier;
    if (programme.endsWith(u"/dico")) {
        copier_dossier_demo(dossier.path(), true);
        if (!creer_dico_banc(dossier.path(), mots_francais(mots_banc)))
            return 1;
        programme = dossier.filePath(QStringLiteral(PROGRAMME));
        sortie << QStringLiteral("dictionnaire de %1 mots\n").arg(mots_banc);
    }
    const QString nue = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fenetre_nue"));
    std::vector<double> t_programme, t_nue;
    // Alternated, so that the load of the machine weighs on both alike.
    for (int i = 0; i < 31; ++i) {
        {
            QProcess enfant;
            const double d = demarrer_jusqu_a_fenetres(
                x, enfant, nue, {QString::number(taille.width()), QString::number(taille.height())}, {taille});
            arreter(enfant);
            if (d > 0)
                t_nue.push_back(d);
        }
        QProcess enfant;
        const double d = demarrer_jusqu_a_fenetres(x, enfant, programme, {}, fenetres, fenetres.size() - 1);
        arreter(enfant);
        if (d > 0)
            t_programme.push_back(d);
    }
    if (t_programme.empty() || t_nue.empty()) {
        std::printf("une fenêtre n'est jamais apparue (%s : %zu, fenêtre nue : %zu)\n", PROGRAMME, t_programme.size(),
                    t_nue.size());
        return 1;
    }
    rapport_ms(QStringLiteral(PROGRAMME " %1").arg(QString::fromUtf8(a.nom)), t_programme, -1);
    rapport_ms(QStringLiteral("fenêtre Qt nue de même taille"), t_nue, -1);
    rapport_demarrage(t_programme, t_nue, 1.3);
    return fin_du_banc();
}
