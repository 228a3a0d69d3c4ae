/*
 * Checks instantane_ecran and sonde_ecran against a small window built by fenetre_essai. A
 * snapshot is a JSON object holding a "fenetres" array, each window with a "controles" array, plus
 * top-level "focus" and "modale_active" entries; controle searches that tree by control name. The
 * first test reads one snapshot and checks both what it shows and what it withholds. The second
 * gives sonde_ecran a file path and, through lire, watches the file track changes to the window.
 */
#include "application_essai.h"
#include "ui/sonde_ecran.h"
#include "ui/zone_texte.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Returns the first control, across all windows, whose "nom" matches. When none matches it returns
// an empty object, which is how the tests check that a control was left out.
QJsonObject controle(const QJsonObject &instantane, const QString &nom)
{
    for (const QJsonValue &f : instantane.value(QStringLiteral("fenetres")).toArray())
        for (const QJsonValue &c : f.toObject().value(QStringLiteral("controles")).toArray())
            if (c.toObject().value(QStringLiteral("nom")).toString() == nom)
                return c.toObject();
    return {};
}

QJsonObject lire(const QString &fichier)
{
    QFile f(fichier);
    // A file that cannot be opened, or holds invalid JSON, gives an empty object, so QTRY_COMPARE
    // can keep polling before the first write lands.
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject{};
}

// A small window: a label, a password field, a name field, a list, a long text,
// a hidden field.
struct fenetre_essai {
    QWidget fenetre;
    // The widgets start without a parent; the layout built in the constructor reparents them to
    // fenetre, which then deletes them.
    QLabel *titre = new QLabel(QStringLiteral("Bonjour"));
    QLineEdit *secret = new QLineEdit(QStringLiteral("motdepasse"));
    QLineEdit *nom = new QLineEdit(QStringLiteral("Lina"));
    QListWidget *eleves = new QListWidget;
    zone_texte *page = new zone_texte;
    QLineEdit *cache = new QLineEdit(QStringLiteral("invisible"));

    fenetre_essai()
    {
        fenetre.setObjectName(QStringLiteral("fenetre"));
        fenetre.setWindowTitle(QStringLiteral("Essai"));
        auto *disposition = new QVBoxLayout(&fenetre);
        for (QWidget *w : std::initializer_list<QWidget *>{titre, secret, nom, eleves, page, cache})
            disposition->addWidget(w);
        titre->setObjectName(QStringLiteral("titre"));
        secret->setObjectName(QStringLiteral("secret"));
        secret->setEchoMode(QLineEdit::Password);
        nom->setObjectName(QStringLiteral("nom"));
        eleves->setObjectName(QStringLiteral("eleves"));
        eleves->addItems({QStringLiteral("Lina"), QStringLiteral("Tom"), QStringLiteral("Zoé")});
        eleves->setCurrentRow(1);
        page->setObjectName(QStringLiteral("page"));
        cache->setObjectName(QStringLiteral("cache"));
        // Hidden so the test can check that hidden controls stay out of the snapshot.
        cache->hide();
        fenetre.show();
        fenetre.activateWindow();
        // Focus on nom is what the snapshot's "focus" entry is checked against.
        nom->setFocus();
    }
};

} // namespace

class TestSondeEcran : public QObject
{
    Q_OBJECT

private slots:
    // What the window shows, as read: the focus, the list's current row, a
    // text box's start and length; never a password nor a hidden control.
    void instantane_d_une_petite_fenetre()
    {
        fenetre_essai e;
        QVERIFY(QTest::qWaitForWindowActive(&e.fenetre));
        // mille is 1000 characters. The page holds mille, a newline, then 2^20 'x', far more than
        // a snapshot carries.
        const QString mille = QStringLiteral("abcdefghij").repeated(100);
        e.page->setPlainText(mille + QLatin1Char('\n') + QString(1 << 20, QLatin1Char('x')));

        const QJsonObject i = instantane_ecran();
        const QJsonArray fenetres = i.value(QStringLiteral("fenetres")).toArray();
        QCOMPARE(fenetres.size(), 1);
        const QJsonObject f = fenetres.first().toObject();
        QCOMPARE(f.value(QStringLiteral("titre")).toString(), QStringLiteral("Essai"));
        QVERIFY(f.value(QStringLiteral("active")).toBool());
        QCOMPARE(i.value(QStringLiteral("focus")).toObject().value(QStringLiteral("nom")).toString(),
                 QStringLiteral("nom"));
        QVERIFY(controle(i, QStringLiteral("nom")).value(QStringLiteral("focus")).toBool());
        QVERIFY(!controle(i, QStringLiteral("eleves")).value(QStringLiteral("focus")).toBool());
        QCOMPARE(controle(i, QStringLiteral("titre")).value(QStringLiteral("texte")).toString(),
                 QStringLiteral("Bonjour"));
        // Null because no modal dialog is open.
        QVERIFY(i.value(QStringLiteral("modale_active")).isNull());

        const QJsonObject secret = controle(i, QStringLiteral("secret"));
        QVERIFY(!secret.isEmpty());
        // The password field appears, with "vide" saying it is not empty, but never with its text.
        // The next check searches the whole JSON for the password.
        QVERIFY(!secret.contains(QStringLiteral("texte")));
        QCOMPARE(secret.value(QStringLiteral("vide")), QJsonValue(false));
        QVERIFY(!QJsonDocument(i).toJson().contains("motdepasse"));

        const QJsonObject eleves = controle(i, QStringLiteral("eleves"));
        QCOMPARE(eleves.value(QStringLiteral("ligne")).toInt(), 1);
        QCOMPARE(eleves.value(QStringLiteral("texte")).toString(), QStringLiteral("Tom"));
        QCOMPARE(eleves.value(QStringLiteral("lignes")).toInt(), 3);
        // setCurrentRow(1) made row 1 both current and selected.
        QCOMPARE(eleves.value(QStringLiteral("choisies")).toArray(), QJsonArray{1});

        const QJsonObject page = controle(i, QStringLiteral("page"));
        // "longueur" gives the full length, 1000 + 1 + 1048576. "texte" is cut to its first 2000
        // characters: 1000 letters, the newline, then 999 'x'.
        QCOMPARE(page.value(QStringLiteral("longueur")).toInteger(), 1000 + 1 + (1 << 20));
        QCOMPARE(page.value(QStringLiteral("texte")).toString(),
                 mille + QLatin1Char('\n') + QString(999, QLatin1Char('x')));

        QVERIFY(controle(i, QStringLiteral("cache")).isEmpty());
        // "geometrie" is [x, y, width, height] in global screen coordinates.
        const QJsonArray g = controle(i, QStringLiteral("nom")).value(QStringLiteral("geometrie")).toArray();
        QCOMPARE(QRect(g.at(0).toInt(), g.at(1).toInt(), g.at(2).toInt(), g.at(3).toInt()),
                 QRect(e.nom->mapToGlobal(QPoint(0, 0)), e.nom->size()));
    }

    // The file follows what is shown: written at start, written again once
    // the window changes, a focus moved included.
    void fichier_suit_l_ecran()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("sonde.json"));
        fenetre_essai e;
        QVERIFY(QTest::qWaitForWindowActive(&e.fenetre));
        // The probe writes the file when it is created, so the first QTRY_COMPARE only waits for
        // that first write.
        sonde_ecran sonde(fichier);
        QTRY_COMPARE(controle(lire(fichier), QStringLiteral("titre")).value(QStringLiteral("texte")).toString(),
                     QStringLiteral("Bonjour"));
        e.titre->setText(QStringLiteral("Au revoir"));
        // Both the text change and the focus move must reach the file; the two QTRY_COMPAREs below
        // wait for each one separately.
        e.eleves->setFocus();
        QTRY_COMPARE(controle(lire(fichier), QStringLiteral("titre")).value(QStringLiteral("texte")).toString(),
                     QStringLiteral("Au revoir"));
        QTRY_COMPARE(lire(fichier).value(QStringLiteral("focus")).toObject().value(QStringLiteral("nom")).toString(),
                     QStringLiteral("eleves"));
        // Once hidden, the window drops out of "fenetres" entirely.
        e.fenetre.hide();
        QTRY_COMPARE(lire(fichier).value(QStringLiteral("fenetres")).toArray().size(), 0);
    }
};

QUOBREL_TEST_ECRAN(TestSondeEcran)
#include "test_sonde_ecran.moc"
