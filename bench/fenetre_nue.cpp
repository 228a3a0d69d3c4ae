// The yardstick of the start-up figures: a bare Qt window with one line of
// text, started as every program of the suite starts (`programme`: the session
// bus chosen, the fonts read, the French interface), so that a start-up ratio
// weighs only what the program adds; of the splash's size, or of the size
// given as "largeur hauteur".

#include "ui/programme.h"

#include <QLabel>

int main(int argc, char **argv)
{
    programme appli(argc, argv, QStringLiteral("fenetre_nue"));
    if (!appli.seule_copie())
        return 1;
    QLabel fenetre(QStringLiteral("Atelier de lecture"), nullptr, Qt::Window | Qt::FramelessWindowHint);
    fenetre.setAlignment(Qt::AlignCenter);
    if (argc == 3)
        fenetre.resize(QByteArray(argv[1]).toInt(), QByteArray(argv[2]).toInt());
    else
        fenetre.resize(376, 271);  // the splash: 5640 × 4065 twips
    fenetre.show();
    return appli.executer();
}
