// Fills an application folder with the demo data, adding only what is missing:
// a teacher's books, pupils and marks are never overwritten by a rebuild.
//
//   construire_appli <dossier des sources> <dossier de l'application>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

bool copier_fichiers_manquants(const QString &sources, const QString &appli)
{
    bool ok = true;
    const QDir racine(sources);
    QDirIterator it(sources, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString cible = appli + QLatin1Char('/') + racine.relativeFilePath(source);
        if (QFileInfo::exists(cible))
            continue;
        QDir().mkpath(QFileInfo(cible).absolutePath());
        if (!QFile::copy(source, cible)) {
            QTextStream(stderr) << "construire_appli: copie impossible vers " << cible << '\n';
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: construire_appli <sources> <appli>\n";
        return 2;
    }
    const QString sources = args.at(1), appli = args.at(2);
    QDir().mkpath(appli);
    bool ok = copier_fichiers_manquants(sources + QStringLiteral("/fichiers"), appli);
    return ok ? 0 : 1;
}
