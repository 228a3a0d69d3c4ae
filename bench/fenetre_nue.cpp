// The yardstick of the start-up figure: a bare Qt window of the splash's size
// (or of the size given: width, height) with one line of text, started the way
// Sorbel is.

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel fenetre(QStringLiteral("Atelier de lecture"), nullptr, Qt::Window | Qt::FramelessWindowHint);
    fenetre.setAlignment(Qt::AlignCenter);
    fenetre.resize(376, 271);  // the splash: 5640 × 4065 twips
    if (argc == 3)
        fenetre.resize(QString::fromLatin1(argv[1]).toInt(), QString::fromLatin1(argv[2]).toInt());
    fenetre.show();
    return app.exec();
}
