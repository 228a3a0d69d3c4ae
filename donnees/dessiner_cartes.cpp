// Draws the memory game's pictures from the colour emoji font, with the
// resource file that builds them into Sorbel: 50 card pictures of 32 × 32
// pixels ("carte_00.png"…), the pupil's side and the computer's side.
// usage: dessiner_cartes <folder>

#include "dessins.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

#include <iterator>

namespace {

// Fifty pictures a child tells apart at a glance: animals, fruit, vehicles, things.
const char *const cartes[] = {
    "1F436", "1F431", "1F42D", "1F430", "1F98A", "1F43B", "1F43C", "1F42F", "1F981", "1F42E",
    "1F437", "1F438", "1F435", "1F414", "1F427", "1F986", "1F989", "1F984", "1F41D", "1F98B",
    "1F40C", "1F422", "1F40D", "1F419", "1F420", "1F433", "1F418", "1F992", "1F34E", "1F34C",
    "1F347", "1F353", "1F352", "1F34D", "1F349", "1F955", "1F344", "1F33B", "1F333", "1F697",
    "1F68C", "1F682", "1F680", "26F5",  "1F6B2", "2B50",  "1F319", "1F308", "26BD",  "1F381",
};
static_assert(std::size(cartes) == 50);
constexpr int taille_carte = 32;
constexpr int taille_cote = 48;

bool ecrire(const QString &chemin, const QImage &image)
{
    if (image.isNull()) {
        QTextStream(stderr) << "emoji absent de la police : " << chemin << '\n';
        return false;
    }
    // Rewritten only when it changes, so the resources are not rebuilt for nothing.
    QByteArray octets;
    {
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
    }
    QFile ancien(chemin);
    if (ancien.open(QIODevice::ReadOnly) && ancien.readAll() == octets)
        return true;
    QSaveFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.commit();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: dessiner_cartes <dossier>\n";
        return 2;
    }
    const QDir dossier(app.arguments().at(1));
    QDir().mkpath(dossier.path());
    bool ok = true;
    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/memoire\">\n");
    int n = 0;
    for (const char *code : cartes) {
        const QString nom = QStringLiteral("carte_%1.png").arg(n++, 2, 10, QLatin1Char('0'));
        ok = ecrire(dossier.filePath(nom), dessiner_emoji(QLatin1String(code), taille_carte)) && ok;
        qrc += QStringLiteral("    <file>%1</file>\n").arg(nom);
    }
    for (const auto &[nom, code] : {std::pair{"eleve.png", "1F9D2"}, std::pair{"ordi.png", "1F916"}}) {
        ok = ecrire(dossier.filePath(QLatin1String(nom)), dessiner_emoji(QLatin1String(code), taille_cote)) && ok;
        qrc += QStringLiteral("    <file>%1</file>\n").arg(QLatin1String(nom));
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    QFile ancien(dossier.filePath(QStringLiteral("cartes_memoire.qrc")));
    if (!(ancien.open(QIODevice::ReadOnly) && ancien.readAll() == qrc.toUtf8())) {
        ancien.close();
        QSaveFile f(dossier.filePath(QStringLiteral("cartes_memoire.qrc")));
        ok = f.open(QIODevice::WriteOnly) && f.write(qrc.toUtf8()) >= 0 && f.commit() && ok;
    }
    return ok ? 0 : 1;
}
