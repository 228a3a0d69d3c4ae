// The dictionary editor's windows as the teacher uses them: clicks and typing
// on the real controls, message boxes answered, the file read back.

#include "application_essai.h"
#include "dico_essai.h"
#include "repondeur.h"

#include "dico/form1.h"
#include "dico/resul_ch.h"

#include "appli/etat_appli.h"
#include "base/themes.h"
#include "texte/version.h"
#include "ui/mesures.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace champs_dico;

namespace {

void creer_themes(const QString &dossier, const QStringList &themes)
{
    const QString chemin = dossier + u'/' + nom_base_themes;
    QVERIFY(creer_base(chemin, SorteBase::themes));
    QList<QVariantMap> lignes;
    for (const QString &t : themes)
        lignes << QVariantMap{{champs_themes::theme, t}};
    JeuEnregistrements jeu;
    QVERIFY(jeu.ouvrir(chemin, champs_themes::table));
    QVERIFY(jeu.ajouter_lot(lignes));
}

void cliquer(QWidget *w)
{
    QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(w->objectName()));
    QTest::mouseClick(w, Qt::LeftButton);
}

void cliquer_entree(QListView *liste, const QString &texte, bool double_clic = false)
{
    const QModelIndexList trouves = liste->model()->match(liste->model()->index(0, 0), Qt::DisplayRole, texte, 1,
                                                          Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!trouves.isEmpty(), qPrintable(texte));
    liste->scrollTo(trouves.first());
    const QPoint centre = liste->visualRect(trouves.first()).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
    if (double_clic)
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);
}

void cliquer_item(QListWidget *liste, const QString &texte)
{
    const auto items = liste->findItems(texte, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!items.isEmpty(), qPrintable(texte));
    liste->scrollToItem(items.first());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(items.first()).center());
}

QStringList entrees(QListWidget *liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l << liste->item(i)->text();
    return l;
}

// The entry the word list highlights, empty for none.
QString entree_courante(const QListView *liste)
{
    return liste->currentIndex().data().toString();
}

double luminance(QRgb c)
{
    auto canal = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
}

// The contrast of what a control draws inside its border: its most common
// colour (the background) against the colour farthest from it (the text).
double contraste(QWidget *w, int bord)
{
    const QImage image = w->grab().toImage().copy(w->rect().adjusted(bord, bord, -bord, -bord));
    QHash<QRgb, int> comptes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++comptes[image.pixel(x, y) | 0xFF000000];
    QRgb fond = 0;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        if (it.value() > comptes.value(fond))
            fond = it.key();
    double meilleur = 1;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it) {
        const double a = luminance(fond), b = luminance(it.key());
        meilleur = std::max(meilleur, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    }
    return meilleur;
}

} // namespace

class TestEcransDico : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dossier;
    std::unique_ptr<dico::Form1> form;
    std::unique_ptr<repondeur> reponses;
    EtatAppli etat;

    QString chemin() const { return dossier->path(); }
    QVariantList colonne(const QString &champ) const { return colonne_dico(chemin(), champ); }

    // A folder with its dictionary and themes (none when `themes` is null),
    // and the window started over it.
    void demarrer(const QList<MotEssai> &mots, const QStringList *themes, bool avec_dico = true)
    {
        dossier = std::make_unique<QTemporaryDir>();
        if (avec_dico)
            QVERIFY(creer_dico(chemin(), mots));
        if (themes)
            creer_themes(chemin(), *themes);
        reponses = std::make_unique<repondeur>();
        etat.dossier_appli = chemin() + u'/';
        form = std::make_unique<dico::Form1>(etat);
        form->demarrer();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void demarrer(const QList<MotEssai> &mots, const QStringList &themes = {}) { demarrer(mots, &themes); }

private slots:
    void cleanup()
    {
        form.reset();
        reponses.reset();
        dossier.reset();
    }

    void demarrage()
    {
        demarrer({{"Chat", "le"}, {"chat", "un"}, {"aujourd'hui'", "l'"}, {QString()}}, {"/b/", "/a/"});
        QCOMPARE(form->windowTitle(), QStringLiteral("DICO ") + texte_version_programme());
        QCOMPARE(form->modele_List1->stringList(), QStringList({"aujourd'hui'", "chat", "Chat"}));
        QCOMPARE(form->nbre_enr->text(), "4");
        QCOMPARE(form->Text1->text(), "aujourd'hui'");
        QCOMPARE(form->deter->text(), "l'");
        cliquer_entree(form->List1, "chat");
        QCOMPARE(form->deter->text(), "un");
        cliquer_entree(form->List1, "Chat");
        QCOMPARE(form->deter->text(), "le");
        QVERIFY(reponses->messages.isEmpty());
        QCOMPARE(entrees(form->List2), QStringList({"/a/", "/b/"}));
        QVERIFY(!form->Command10->isVisible());  // no "listemot.txt"
        QVERIFY(!form->deter->isEnabled() && !form->Text1->isEnabled() && !form->cat->isEnabled());
    }

    void dictionnaire_absent()
    {
        demarrer({}, nullptr, false);
        QCOMPARE(reponses->messages,
                 QStringList({"Le dictionnaire DICO.MDB est introuvable ou illisible!",
                              "Le fichier des thèmes THEME.MDB est introuvable ou illisible!"}));
        QVERIFY(!QFile::exists(dossier->filePath(nom_base_dico)));
        QCOMPARE(form->modele_List1->rowCount(), 0);
        QVERIFY(form->Command7->isEnabled());
        for (QPushButton *b : {form->Command2, form->Command3, form->Command5, form->Command6, form->Command11})
            QVERIFY(!b->isEnabled());
    }

    void themes_absents()
    {
        demarrer({{"chat"}}, nullptr);
        QCOMPARE(reponses->messages, QStringList({"Le fichier des thèmes THEME.MDB est introuvable ou illisible!"}));
        QCOMPARE(form->List2->count(), 0);
        cliquer(form->Command5);
        QTest::keyClicks(form->Text1, "chien");
        cliquer(form->Command4);
        QCOMPARE(mots_dico(chemin()), QStringList({"chat", "chien"}));
    }

    // A new word with its article, two themes (one twice), a frequency.
    void ajout_avec_themes()
    {
        demarrer({{"chat"}}, {"/a/", "/b/"});
        cliquer(form->Command5);
        QVERIFY(form->List2->isVisible() && form->Dir1->isVisible() && form->File1->isVisible());
        QVERIFY(!form->List1->isEnabled() && !form->Command5->isVisible() && form->Command4->isVisible());
        QTest::mouseClick(form->Text1, Qt::LeftButton);
        QVERIFY(!form->List2->isVisible() && !form->Dir1->isVisible());
        QTest::keyClicks(form->Text1, "chien");
        QTest::keyClicks(form->deter, "le");
        QTest::mouseClick(form->theme, Qt::LeftButton);
        QVERIFY(form->List2->isVisible());
        cliquer_item(form->List2, "/a/");
        cliquer_item(form->List2, "/a/");
        cliquer_item(form->List2, "/b/");
        QCOMPARE(form->theme->text(), "/a//a//b/");
        QTest::keyClicks(form->cat, "12x3456789012");  // digits only, nine at most
        QCOMPARE(form->cat->text(), "123456789");
        cliquer(form->Command4);
        QVERIFY(reponses->messages.isEmpty());
        QVERIFY(form->List1->isEnabled() && form->Command5->isVisible() && !form->List2->isVisible());
        QCOMPARE(form->Text1->text(), "chat");  // shown again, as before "nouveau"
        QCOMPARE(form->nbre_enr->text(), "2");
        QCOMPARE(colonne(theme).last().toString(), "/a//a//b/");
        QCOMPARE(colonne(categorie).last().toLongLong(), 123456789);
        QCOMPARE(colonne(determinant).last().toString(), "le");

        // Refusals keep the mode and what was typed.
        cliquer(form->Command5);
        cliquer(form->Command4);
        QTest::keyClicks(form->Text1, "chien");
        cliquer(form->Command4);
        QCOMPARE(reponses->messages, QStringList({"La zone mot est vide!", "Ce mot est déjà dans le dictionnaire!"}));
        QCOMPARE(form->Text1->text(), "chien");
        QVERIFY(form->Command4->isVisible());
        cliquer(form->Command9);
        QCOMPARE(form->Text1->text(), "chien");  // the last record
    }

    void modification_et_marque()
    {
        demarrer({{"chat", "le", {}, 3, "N"}, {"chien", "le"}}, {"/a/"});
        cliquer_entree(form->List1, "chat", true);  // a double-click modifies
        QVERIFY(form->Command8->isVisible() && !form->List2->isVisible() && !form->Dir1->isVisible());
        QVERIFY(!form->cat->isEnabled() && form->mot_marque->isEnabled());
        QTest::mouseClick(form->mot_marque, Qt::LeftButton);
        QCOMPARE(form->mot_marque->text(), "O");
        form->deter->clear();
        QTest::keyClicks(form->deter, "un");
        cliquer(form->Command1);  // "Annuler modification"
        QCOMPARE(form->deter->text(), "le");
        QCOMPARE(form->mot_marque->text(), "N");
        QCOMPARE(colonne(mot_marque), QVariantList({"N", {}}));
        QCOMPARE(colonne(determinant), QVariantList({"le", "le"}));

        cliquer(form->Command6);
        form->Text1->clear();
        cliquer(form->Command8);
        QCOMPARE(reponses->messages, QStringList({"La zone mot est vide!"}));
        QVERIFY(form->Command8->isVisible());
        QTest::keyClicks(form->Text1, "Chat");
        QTest::mouseClick(form->mot_marque, Qt::LeftButton);
        cliquer(form->Command8);
        QCOMPARE(form->modele_List1->stringList(), QStringList({"Chat", "chien"}));
        QCOMPARE(colonne(mot_marque), QVariantList({"O", {}}));
        QCOMPARE(colonne(categorie).first().toLongLong(), 3);
    }

    void suppression_au_demarrage()
    {
        demarrer({{"zèbre"}, {"âne"}});
        reponses->boutons = {QMessageBox::No};
        cliquer(form->Command3);
        QCOMPARE(mots_dico(chemin()).size(), 2);
        cliquer(form->Command3);
        QCOMPARE(reponses->messages, QStringList({"Supprimer le mot? ", "Supprimer le mot? "}));
        QCOMPARE(mots_dico(chemin()), QStringList({"zèbre"}));
        QCOMPARE(form->modele_List1->stringList(), QStringList({"zèbre"}));
        QCOMPARE(form->nbre_enr->text(), "1");
    }

    // After "suppr" the view shows the first record, and the list highlights it.
    void suppression_accorde_la_liste()
    {
        demarrer({{"chat"}, {"âne"}, {"ours"}, {"zèbre"}, {"pie"}});
        cliquer_entree(form->List1, "pie");
        QCOMPARE(entree_courante(form->List1), "pie");
        cliquer(form->Command3);
        QCOMPARE(form->modele_List1->stringList(), QStringList({"âne", "chat", "ours", "zèbre"}));
        QCOMPARE(form->Text1->text(), "chat");
        QCOMPARE(entree_courante(form->List1), "chat");
        QTest::keyClick(form->List1, Qt::Key_Down);
        QCOMPARE(form->Text1->text(), "ours");
        // So after any other move of the view: "annuler" shows the last record.
        cliquer(form->Command5);
        cliquer(form->Command9);
        QCOMPARE(form->Text1->text(), "zèbre");
        QCOMPARE(entree_courante(form->List1), "zèbre");
    }

    // Arrows and typed letters choose a word as a click does.
    void le_clavier_choisit_comme_un_clic()
    {
        demarrer({{"chat", "le"}, {"abeille", "une"}, {"zèbre", "le"}, {"chien", "un"}, {"ours", "l'"}});
        QCOMPARE(form->Text1->text(), "abeille");
        cliquer_entree(form->List1, "chat");
        QCOMPARE(form->deter->text(), "le");
        QTest::keyClick(form->List1, Qt::Key_Down);
        QCOMPARE(entree_courante(form->List1), "chien");
        QCOMPARE(form->Text1->text(), "chien");
        QCOMPARE(form->deter->text(), "un");
        QTest::keyClicks(form->List1, "z");
        QCOMPARE(entree_courante(form->List1), "zèbre");
        QCOMPARE(form->Text1->text(), "zèbre");
        QTest::keyClick(form->List1, Qt::Key_Up);
        QCOMPARE(form->Text1->text(), "ours");
        QCOMPARE(form->deter->text(), "l'");
        QVERIFY(reponses->messages.isEmpty());
    }

    // Browsing: the fields take no typing, yet read as well as while edited
    // (at least 4.5:1), and the picture keeps its colours.
    void la_fiche_consultee_est_lisible()
    {
        demarrer({{"chat", "le", "/animaux/", 12, "O", icone_ico({32}, Qt::blue)}});
        QVERIFY(!form->Text1->isEnabled() && !form->mot_marque->isEnabled());
        const std::vector<std::pair<QWidget *, int>> champs = {
            {form->deter, 3}, {form->Text1, 3}, {form->theme, 3}, {form->cat, 3}, {form->mot_marque, 2}};
        for (const auto &[champ, bord] : champs)
            QVERIFY2(contraste(champ, bord) >= 4.5,
                     qPrintable(QStringLiteral("%1: %2").arg(champ->objectName()).arg(contraste(champ, bord))));
        const QImage icone = form->image1->grab().toImage();
        bool bleu = false;
        for (int y = 0; y < icone.height() && !bleu; ++y)
            for (int x = 0; x < icone.width() && !bleu; ++x) {
                const QColor c = icone.pixelColor(x, y);
                bleu = c.blue() > 200 && c.red() < 60 && c.green() < 60;
            }
        QVERIFY2(bleu, "the picture is greyed");
        // It takes no click while browsing.
        QTest::mouseClick(form->image1, Qt::LeftButton);
        QVERIFY(!form->Dir1->isVisible());
        QTest::keyClicks(form->Text1, "x");
        QCOMPARE(form->Text1->text(), "chat");
    }

    void corbeille()
    {
        const QByteArray icone = icone_ico({16});
        demarrer({{"chat", {}, {}, {}, {}, icone}, {"chien"}});
        QVERIFY(form->image1->pixmap().isNull() == false);
        reponses->boutons = {QMessageBox::No};
        QTest::mouseClick(form->Image4, Qt::LeftButton);
        QCOMPARE(colonne(icone_integree).first().toByteArray(), icone);
        QTest::mouseClick(form->Image4, Qt::LeftButton);
        QCOMPARE(reponses->messages, QStringList(2, "Supprimer l'icône de ce mot?"));
        QVERIFY(!colonne(icone_integree).first().isValid());
        QVERIFY(form->image1->pixmap().isNull());
        // No picture, no question.
        QTest::mouseClick(form->Image4, Qt::LeftButton);
        QCOMPARE(reponses->messages.size(), 2);
    }

    // The icon browser opens in the folder current at start, keeps the last
    // folder, and never changes the process's current folder.
    void navigateur_icones()
    {
        QTemporaryDir icones;
        QDir(icones.path()).mkdir("animaux");
        QDir(icones.path()).mkdir("bateaux");
        const QByteArray ico = icone_ico({16, 32});
        for (const QString &nom : {QStringLiteral("animaux/Chat.ICO"), QStringLiteral("animaux/chien.ico"),
                                   QStringLiteral("animaux/abime.ico"), QStringLiteral("animaux/note.txt")}) {
            QFile f(icones.filePath(nom));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(nom.endsWith("abime.ico") ? QByteArray("pas une icône") : ico);
        }
        const QString courant = QDir::currentPath();
        QVERIFY(QDir::setCurrent(icones.path()));
        demarrer({{"chat", {}, {}, {}, {}, icone_ico({16}, Qt::blue)}}, {"/a/", "/b/"});
        QVERIFY(QDir::setCurrent(courant));

        cliquer(form->Command6);
        QTest::mouseClick(form->image1, Qt::LeftButton);
        QVERIFY(form->Dir1->isVisible());
        QCOMPARE(form->dossier_icones(), QDir(icones.path()).canonicalPath());
        // A folder is found by typing its first letters.
        QTest::keyClicks(form->Dir1, "ba");
        QCOMPARE(form->Dir1->currentItem()->text(), "bateaux");
        const auto animaux = form->Dir1->findItems("animaux", Qt::MatchEndsWith);
        QCOMPARE(animaux.size(), 1);
        emit form->Dir1->itemActivated(animaux.first());
        QCOMPARE(entrees(form->File1), QStringList({"abime.ico", "Chat.ICO", "chien.ico"}));
        cliquer_item(form->File1, "abime.ico");  // not a picture: nothing changes
        cliquer_item(form->File1, "chien.ico");
        QCOMPARE(form->image1->pixmap().size(), QSize(32, 32));
        cliquer(form->Command8);
        QCOMPARE(colonne(icone_integree).first().toByteArray(), ico);
        QCOMPARE(QDir::currentPath(), courant);

        // The last folder is kept; the extraction still reads the folder's themes.
        cliquer(form->Command6);
        QTest::mouseClick(form->image1, Qt::LeftButton);
        QVERIFY(form->dossier_icones().endsWith("/animaux"));
        cliquer(form->Command1);
        QTimer::singleShot(0, [this] {
            dico::resul_ch *r = form->extraction();
            QTest::mouseClick(r->theme, Qt::LeftButton);
            QCOMPARE(entrees(r->List2), QStringList({"/a/", "/b/"}));
            r->Command1->click();
        });
        cliquer(form->Command2);
    }

    void import_et_raz()
    {
        dossier = std::make_unique<QTemporaryDir>();
        {
            QFile f(dossier->filePath("listemot.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("chien\r\nChat\r\nchat\r\nchien\r\nsouris, \"a, b\"\r\n");
        }
        QVERIFY(creer_dico(chemin(), {{"chat", {}, {}, {}, "O"}, {"zèbre"}}));
        creer_themes(chemin(), {});
        reponses = std::make_unique<repondeur>();
        etat.dossier_appli = chemin() + u'/';
        form = std::make_unique<dico::Form1>(etat);
        form->demarrer();
        form->show();
        QVERIFY(form->Command10->isVisible());

        reponses->boutons = {QMessageBox::No};
        cliquer(form->Command10);
        QVERIFY(form->Command10->isVisible());
        cliquer(form->Command10);
        QCOMPARE(reponses->messages,
                 QStringList({"Ajouter les mots du fichier <listemot.txt> au dictionnaire?",
                              "Ajouter les mots du fichier <listemot.txt> au dictionnaire?",
                              " 4 mots ont été ajoutés au dictionnaire!"}));
        QVERIFY(!form->Command10->isVisible());
        QCOMPARE(mots_dico(chemin()), QStringList({"chat", "zèbre", "a, b", "Chat", "chien", "souris"}));
        QCOMPARE(form->nbre_enr->text(), "6");

        reponses->messages.clear();
        cliquer(form->Command11);
        QCOMPARE(reponses->messages, QStringList({"Décocher tous les mots marqués?"}));
        QCOMPARE(colonne(mot_marque), QVariantList(6, "N"));
        QCOMPARE(form->Text1->text(), "souris");  // the last record
        QCOMPARE(form->mot_marque->text(), "N");
    }

    // In an editing mode "raz", the import and the extraction leave the pending work alone.
    void actions_de_consultation_seulement()
    {
        demarrer({{"chat", {}, {}, {}, "O"}});
        cliquer(form->Command5);
        QTest::keyClicks(form->Text1, "chien");
        cliquer(form->Command11);
        cliquer(form->Command2);
        QVERIFY(reponses->messages.isEmpty());
        QVERIFY(!form->extraction()->isVisible());
        QCOMPARE(form->Text1->text(), "chien");
        QCOMPARE(colonne(mot_marque), QVariantList({"O"}));
        cliquer(form->Command4);
        QCOMPARE(mots_dico(chemin()), QStringList({"chat", "chien"}));
    }

    // The extraction window over the editor, 350 twips below its top, holds
    // every control whole, "Ok" (its only way out) and every caption's text.
    void l_extraction_tient_dans_sa_fenetre()
    {
        demarrer({{"chat"}});
        dico::resul_ch *r = form->extraction();
        QStringList dehors;
        QRect place;
        QTimer::singleShot(0, [&] {
            place = r->frameGeometry();
            for (QWidget *w : r->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(r) || w->isWindow())
                    continue;
                const QRect g(w->mapTo(r, QPoint(0, 0)), w->size());
                const auto *l = qobject_cast<QLabel *>(w);
                const bool texte_coupe = l && !l->wordWrap() && l->sizeHint().width() > l->width();
                if (!r->rect().contains(g) || texte_coupe)
                    dehors << QStringLiteral("%1 « %2 »")
                                  .arg(w->metaObject()->className(), l ? l->text() : w->objectName());
            }
            r->Command1->click();
        });
        cliquer(form->Command2);
        QVERIFY2(dehors.isEmpty(), qPrintable(dehors.join(u", ")));
        const QRect editeur = form->frameGeometry();
        QCOMPARE(place.left(), editeur.left());
        QCOMPARE(place.top(), editeur.top() + px(350));
        QVERIFY(place.width() >= editeur.width());
    }

    void extraction()
    {
        demarrer({{"chat", {}, "/animaux/"}, {"Cheval", {}, "/animaux//ferme/"}, {"ruche", {}, "/ferme/"},
                  {"sandwich"}},
                 {"/ferme/", "/animaux/"});
        cliquer_entree(form->List1, "ruche");
        dico::resul_ch *r = form->extraction();
        QVERIFY(!r->isVisible());
        bool vu = false;
        QTimer::singleShot(0, [&] {
            QVERIFY(r->isVisible());
            QCOMPARE(r->nb_tr->text(), "0");
            QTest::keyClicks(r->ecrire, " ch ");
            cliquer(r->commence);
            QCOMPARE(entrees(r->resul_cherch), QStringList({" chat ", " Cheval "}));
            QCOMPARE(r->nb_tr->text(), "2");
            cliquer(r->extrac_liste);
            r->ecrire->clear();
            QTest::keyClicks(r->ecrire, "Ch");
            cliquer(r->commence);
            QCOMPARE(entrees(r->resul_cherch), QStringList({"Cheval"}));

            QTest::keyClicks(r->lg, "1a2");
            QCOMPARE(r->lg->text(), "12");
            QTest::keyClick(r->lg, Qt::Key_Backspace);
            QCOMPARE(r->lg->text(), "");
            QTest::keyClicks(r->lg, "21");
            cliquer(r->longueur);
            QCOMPARE(r->lg->text(), "");
            QCOMPARE(entrees(r->resul_cherch), QStringList({"Cheval"}));

            QTest::mouseClick(r->Label6, Qt::LeftButton);  // only a caption
            QVERIFY(!r->List2->isVisible());
            QTest::mouseClick(r->theme, Qt::LeftButton);
            QTest::mouseClick(r->theme, Qt::LeftButton);
            QCOMPARE(entrees(r->List2), QStringList({"/ferme/", "/animaux/"}));
            // Over the dictionary even with the list option chosen.
            cliquer_item(r->List2, "/ferme/");
            QVERIFY(!r->List2->isVisible());
            QCOMPARE(r->theme->text(), "/ferme/");
            QCOMPARE(entrees(r->resul_cherch), QStringList({" Cheval ", " ruche "}));
            cliquer(r->Command1);
            vu = true;
        });
        cliquer(form->Command2);
        QVERIFY(vu);
        QVERIFY(!r->isVisible());
        QCOMPARE(form->Text1->text(), "ruche");  // the view has not moved

        // Shown again: as it was left.
        QTimer::singleShot(0, [&] {
            QCOMPARE(entrees(r->resul_cherch), QStringList({" Cheval ", " ruche "}));
            QCOMPARE(r->nb_tr->text(), "2");
            QCOMPARE(r->ecrire->text(), "Ch");
            QVERIFY(r->extrac_liste->isChecked());
            QCOMPARE(r->theme->text(), "/ferme/");
            r->Command1->click();
        });
        cliquer(form->Command2);
    }
};

QUOBREL_TEST_ECRAN(TestEcransDico)
#include "test_ecrans_dico.moc"
