#include "exercices_mots/disposition_rangement.h"

#include <gtest/gtest.h>

namespace {

// 100 twips a character at 18 points, in proportion at other sizes.
int largeur_fictive(const QString &legende, double taille)
{
    return int(legende.size() * taille * 100 / 18);
}

QString mot(int lettres) { return QLatin1Char(' ') + QString(lettres, u'a') + QLatin1Char(' '); }

QList<int> hauts(const rangee &r)
{
    QList<int> h;
    for (const QPoint &p : r.positions)
        h.append(p.y());
    return h;
}

} // namespace

TEST(DispositionPhrase, EtiquettesReduitesQuandIlFautDeuxLignes)
{
    // One line: 18 points, 50 twips apart.
    const rangee courte = disposer_etiquettes_phrase({mot(3), mot(4), "  "}, largeur_fictive);
    EXPECT_EQ(courte.taille, 18);
    EXPECT_EQ(courte.positions, (QList<QPoint>{{945, 885}, {1495, 885}, {2145, 885}}));

    // The second label passes 5000 only with its right edge: the line breaks after the
    // last label, and that is enough for 13 points.
    const rangee apres_la_derniere = disposer_etiquettes_phrase({mot(20), mot(17)}, largeur_fictive);
    EXPECT_EQ(apres_la_derniere.taille, 13);
    EXPECT_EQ(apres_la_derniere.positions, (QList<QPoint>{{945, 885}, {945 + 1588 + 50, 885}}));

    // Two lines at 18 points become lines 500 apart at 13.
    const QStringList longue = {mot(20), mot(20), mot(20), mot(20), "  "};
    const rangee r = disposer_etiquettes_phrase(longue, largeur_fictive);
    EXPECT_EQ(r.taille, 13);
    EXPECT_EQ(hauts(r), (QList<int>{885, 885, 885, 1385, 1385}));

    // The next sentence starts again at 18.
    EXPECT_EQ(disposer_etiquettes_phrase({mot(3)}, largeur_fictive).taille, 18);
}

TEST(DispositionPhrase, CasesReduitesSousLaLigne4600)
{
    // Empty slots 800 wide, 50 apart: five a line, the line breaking after the fifth.
    const rangee quatorze = disposer_cases_phrase(QStringList(14, QString(8, u' ')), largeur_fictive);
    EXPECT_EQ(quatorze.taille, 18);
    EXPECT_EQ(quatorze.positions.at(4), QPoint(4345, 3400));
    EXPECT_EQ(quatorze.positions.at(5), QPoint(945, 3950));
    EXPECT_EQ(quatorze.positions.at(13), QPoint(3495, 4500));

    const rangee quinze = disposer_cases_phrase(QStringList(15, QString(8, u' ')), largeur_fictive);
    EXPECT_EQ(quinze.taille, 13);
    EXPECT_EQ(quinze.positions.at(0), QPoint(945, 3400));
    EXPECT_EQ(quinze.positions.at(6), QPoint(945 + 6 * 627, 3400));
    EXPECT_EQ(quinze.positions.at(7), QPoint(945, 3900));
}

TEST(DispositionPhrase, ApresUnDepotUneMarqueNeCommenceJamaisUneLigne)
{
    QStringList cases(5, QString(8, u' '));
    cases << "." << mot(2) << ",";
    // At the start the full stop may begin the second line.
    EXPECT_EQ(disposer_cases_phrase(cases, largeur_fictive).positions.at(5), QPoint(945, 3950));

    for (const QString marque : {".", ",", "!", "?", ";", ":", "#"}) {
        cases[5] = marque;
        const rangee r = replacer_cases_phrase(cases, 18, largeur_fictive);
        EXPECT_EQ(r.positions.at(5), QPoint(4345 + 850, 3400)) << marque.toStdString();
        EXPECT_EQ(r.positions.at(6), QPoint(945, 3950)) << marque.toStdString();
    }
    // At 13 points the lines are 500 apart.
    const rangee petite = replacer_cases_phrase(QStringList(12, QString(8, u' ')), 13, largeur_fictive);
    EXPECT_EQ(petite.positions.at(7), QPoint(945, 3900));
}

TEST(DispositionSyllabes, CadenasEtSonCamion)
{
    const rangee etiquettes = disposer_etiquettes_syllabes({" nas ", " de ", " ca "}, largeur_fictive);
    EXPECT_EQ(etiquettes.taille, 18);
    EXPECT_EQ(etiquettes.positions, (QList<QPoint>{{945, 1285}, {1495, 785}, {1945, 1285}}));

    const rangee cases = disposer_cases_syllabes(QStringList(3, QString(5, u' ')), largeur_fictive);
    EXPECT_EQ(cases.taille, 27.75);
    EXPECT_EQ(cases.positions, (QList<QPoint>{{945, 3400}, {1715, 3400}, {2485, 3400}}));
    EXPECT_EQ(cases.suite, QPoint(3255, 3400));

    const place_camion camion = placer_camion(cases.suite.x());
    EXPECT_EQ(camion.largeur_chargement, 3255 + 795 - 1000);
    EXPECT_EQ(camion.gauche_cabine, 795 + 3050 - 800);
}

TEST(DispositionSyllabes, DeuxLignesSansAlternance)
{
    // Labels of 900 + 50: the fifth passes 5000 and the sixth starts a line.
    const QStringList six(6, mot(7));
    const rangee r = disposer_etiquettes_syllabes(six, largeur_fictive);
    EXPECT_EQ(r.taille, 18);
    EXPECT_EQ(hauts(r), (QList<int>{1285, 1285, 1285, 1285, 1285, 1785}));
    EXPECT_EQ(r.positions.at(5).x(), 945);

    // Slots: 7000 as limit, no gap; under 4600 they go down to 18 points, lines 500 apart.
    const rangee cases = disposer_cases_syllabes(QStringList(32, QString(5, u' ')), largeur_fictive);
    EXPECT_EQ(cases.taille, 18);
    EXPECT_EQ(cases.positions.at(1), QPoint(945 + 500, 3400));
    const rangee apres = replacer_cases_syllabes({"ca", "     ", ".", "     "}, 27.75, largeur_fictive);
    EXPECT_EQ(apres.positions.at(1), QPoint(945 + 308, 3400));
    EXPECT_EQ(apres.positions.at(2), QPoint(945 + 308 + 770, 3400));
}
