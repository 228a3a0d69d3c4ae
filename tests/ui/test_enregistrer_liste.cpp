/*
 * Tests enregistrer_liste by queueing answers on the repondeur fixture: file-dialog actions in
 * r.actions and message-box buttons in r.boutons. They then check the returned bool, the exact
 * bytes written, r.messages and `dernier`. Each choisir action first checks the dialog's filter
 * and default suffix, then types a path and accepts. `dernier` carries the saved path from one
 * call to the next, so a second call in the same test sees the first one's choice.
 */
#include "fichier_essai.h"
#include "ui/enregistrer_liste.h"

#include "controles_essai.h"
#include "dossier_protege.h"
#include "repondeur.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes the starting contents of a file; a failed open stops only this helper, since a gtest
// ASSERT returns from the enclosing void function.
void ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// The name typed into the save dialog, then accepted.
void taper_nom(QFileDialog *d, const QString &chemin)
{
    const QFileInfo f(chemin);
    // Points the dialog at the folder and types only the bare name, so the name is resolved inside
    // that folder; looking up "fileNameEdit" needs Qt's own widget dialog, and the ASSERT_NE
    // catches a missing edit.
    d->setDirectory(f.absolutePath());
    auto *saisie = controle<QLineEdit>(d, "fileNameEdit");
    ASSERT_NE(saisie, nullptr);
    saisie->setText(f.fileName());
    static_cast<QDialog *>(d)->accept();
}

// The save dialog answered with a name, as the teacher types it.
std::function<void(QWidget *)> choisir(const QString &chemin, QString *propose = nullptr)
{
    return [chemin, propose](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->nameFilters(), QStringList{QStringLiteral("text files (*.txt)")});
        // With no default suffix, a typed "mots" is saved as is; AucuneExtensionAjoutee depends on
        // this.
        EXPECT_TRUE(d->defaultSuffix().isEmpty());
        // Reads the name the dialog proposes before anything is typed over it.
        if (propose)
            *propose = d->selectedFiles().value(0);
        taper_nom(d, chemin);
    };
}

struct EnregistrerListe : ::testing::Test
{
    QTemporaryDir dossier;
    repondeur r;
    // Passed by reference to every call; after a save it holds the chosen path and is offered as
    // the next proposal.
    QString dernier;
    QString chemin(const char *nom) const { return dossier.filePath(QString::fromUtf8(nom)); }
};

} // namespace

TEST_F(EnregistrerListe, LignesCommeMontreesEnWindows1252)
{
    r.actions.push_back(choisir(chemin("liste.txt")));
    const QStringList lignes = {QStringLiteral("   été                  1"), QStringLiteral("  12-cœur"),
                                QStringLiteral("€ …"), QString()};
    EXPECT_TRUE(enregistrer_liste(nullptr, lignes, dernier, ListeVide::rien));
    // Each line is encoded to Windows-1252 and ends in CRLF, leading spaces kept: é is 0xE9, œ
    // 0x9C, € 0x80, … 0x85, and the empty last line adds a bare "\r\n".
    EXPECT_EQ(contenu_fichier(chemin("liste.txt")),
              QByteArray("   \xE9t\xE9                  1\r\n  12-c\x9Cur\r\n\x80 \x85\r\n\r\n"));
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_EQ(dernier, chemin("liste.txt"));
}

TEST_F(EnregistrerListe, AucuneExtensionAjoutee)
{
    r.actions.push_back(choisir(chemin("mots")));
    EXPECT_TRUE(enregistrer_liste(nullptr, {QStringLiteral("a")}, dernier, ListeVide::rien));
    EXPECT_EQ(contenu_fichier(chemin("mots")), QByteArray("a\r\n"));
    EXPECT_FALSE(QFile::exists(chemin("mots.txt")));
}

TEST_F(EnregistrerListe, FichierExistantNonLeGardeOuiLeRemplace)
{
    ecrire(chemin("l.txt"), "ancien\r\ncontenu\r\n");
    r.actions.push_back(choisir(chemin("l.txt")));
    // Answering No to the overwrite question leaves the old bytes and makes the call return false.
    r.boutons.push_back(QMessageBox::No);
    EXPECT_FALSE(enregistrer_liste(nullptr, {QStringLiteral("neuf")}, dernier, ListeVide::rien));
    EXPECT_EQ(contenu_fichier(chemin("l.txt")), QByteArray("ancien\r\ncontenu\r\n"));
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("Voulez-vous écraser le fichier ")});

    // The dialog offers the name chosen last; Yes replaces the whole file.
    QString propose;
    r.actions.push_back(choisir(chemin("l.txt"), &propose));
    r.boutons.push_back(QMessageBox::Yes);
    EXPECT_TRUE(enregistrer_liste(nullptr, {QStringLiteral("neuf")}, dernier, ListeVide::rien));
    EXPECT_EQ(propose, chemin("l.txt"));
    EXPECT_EQ(contenu_fichier(chemin("l.txt")), QByteArray("neuf\r\n"));
}

// Uses no repondeur: a 5 ms timer finds the real modal widget, so pressing Return shows that the
// question's default button is No and that it has no icon.
TEST(EnregistrerListeQuestion, EntreeRepondNonEtGardeLeFichier)
{
    QTemporaryDir dossier;
    const QString cible = dossier.filePath(QStringLiteral("l.txt"));
    ecrire(cible, "x");
    QString dernier;
    QMessageBox::Icon icone = QMessageBox::Warning;
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (auto *d = qobject_cast<QFileDialog *>(w)) {
            taper_nom(d, cible);
        } else if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible()) {
            icone = b->icon();
            QTest::keyClick(b, Qt::Key_Return);
        }
    });
    guetteur.start(5);
    EXPECT_FALSE(enregistrer_liste(nullptr, {QStringLiteral("y")}, dernier, ListeVide::rien));
    EXPECT_EQ(contenu_fichier(cible), QByteArray("x"));
    EXPECT_EQ(icone, QMessageBox::NoIcon);
}

TEST_F(EnregistrerListe, AnnulerNeDitRienNEcritRien)
{
    r.actions.push_back(repondeur::annuler());
    EXPECT_FALSE(enregistrer_liste(nullptr, {QStringLiteral("a")}, dernier, ListeVide::fichier_vide));
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_TRUE(QDir(dossier.path()).isEmpty());
}

TEST_F(EnregistrerListe, ListeVideSelonLAppelant)
{
    // One window writes an empty file, the other opens no dialog at all.
    r.actions.push_back(choisir(chemin("vide.txt")));
    // With fichier_vide, an empty list still opens the dialog and writes a zero-byte file.
    EXPECT_TRUE(enregistrer_liste(nullptr, {}, dernier, ListeVide::fichier_vide));
    EXPECT_EQ(contenu_fichier(chemin("vide.txt")), QByteArray());

    EXPECT_FALSE(enregistrer_liste(nullptr, {}, dernier, ListeVide::rien));
    // The rien call opened no dialog, so only the first call's title is recorded.
    EXPECT_EQ(r.titres_fenetres.size(), 1);
}

TEST_F(EnregistrerListe, EchecDEcritureGardeLAncienFichier)
{
    QDir(dossier.path()).mkdir(QStringLiteral("protege"));
    const QString cible = dossier.filePath(QStringLiteral("protege/l.txt"));
    ecrire(cible, "ancien\r\n");
    // Makes the folder read-only for as long as `protection` lives; the test is skipped if that
    // cannot be done.
    dossier_protege protection(dossier.filePath(QStringLiteral("protege")));
    if (!protection.actif())
        GTEST_SKIP() << "no way to make a folder read-only here";
    r.actions.push_back(choisir(cible));
    // Yes to the overwrite question, then Ok to close the error box.
    r.boutons = {QMessageBox::Yes, QMessageBox::Ok};
    EXPECT_FALSE(enregistrer_liste(nullptr, {QStringLiteral("neuf")}, dernier, ListeVide::rien));
    EXPECT_EQ(contenu_fichier(cible), QByteArray("ancien\r\n"));
    EXPECT_EQ(r.messages, (QStringList{QStringLiteral("Voulez-vous écraser le fichier "),
                                       QStringLiteral("Erreur lors d'une tentative de fermeture de fichier, réessayez.")}));
}

// A word Windows-1252 cannot hold is refused with its character named, the old
// file kept: a "?" would read back as another word.
TEST_F(EnregistrerListe, CaractereHorsWindows1252Refuse)
{
    const QString cible = chemin("l.txt");
    ecrire(cible, "ancien\r\n");
    r.actions.push_back(choisir(cible));
    r.boutons = {QMessageBox::Yes, QMessageBox::Ok};
    // "ĉ" has no Windows-1252 byte, so the whole save is refused even though "chapeau" could be
    // encoded.
    EXPECT_FALSE(enregistrer_liste(nullptr, {QStringLiteral("chapeau"), QStringLiteral("ĉapeau")}, dernier,
                                   ListeVide::rien));
    EXPECT_EQ(contenu_fichier(cible), QByteArray("ancien\r\n"));
    ASSERT_EQ(r.messages.size(), 2);
    EXPECT_TRUE(r.messages.last().contains(QStringLiteral("« ĉ »"))) << r.messages.last().toStdString();
    EXPECT_TRUE(r.messages.last().contains(QStringLiteral("l.txt"))) << r.messages.last().toStdString();
}
