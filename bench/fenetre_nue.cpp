// The yardstick of the start-up figures: a bare Qt window with one line of
// text, started the way the programs are; of the splash's size, or of the size
// given as "largeur hauteur".

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel fenetre(QStringLiteral("Atelier de lecture"), nullptr, Qt::Window | Qt::FramelessWindowHint);
    fenetre.setAlignment(Qt::AlignCenter);
    if (argc == 3)
        fenetre.resize(QByteArray(argv[1]).toInt(), QByteArray(argv[2]).toInt());
    else
        fenetre.resize(376, 271);  // the splash: 5640 × 4065 twips
    fenetre.show();
    return app.exec();
}
