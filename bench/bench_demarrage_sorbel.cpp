// Start-up as the user sees it: from starting the program to its splash on
// screen, that is mapped by the X server and holding what the program drew
// (not a blank window). Measured from outside on the workshop itself (PROGRAMME:
// Sorbel or Gravon, both with the same splash), beside a bare
// Qt window of the splash's size started the same way in the same run.
// The editors' first windows the same way: LARGEUR × HAUTEUR, the FENETRE-th
// window of that size mapped (corpus maps its page screen, then the chooser
// over it, of one size).
// Median, 90th percentile and the ratio of the medians. Run under an X server
// (xvfb-run), the application folder as built.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The splash: 5640 × 4065 twips at 15 twips a pixel.
#ifndef LARGEUR
#define LARGEUR 376
#define HAUTEUR 271
#endif
#ifndef FENETRE
#define FENETRE 1
#endif
constexpr int largeur = LARGEUR, hauteur = HAUTEUR;

double maintenant_ms()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// True when the window's middle row holds more than one colour: drawn.
bool dessinee(xcb_connection_t *x, xcb_window_t fenetre)
{
    auto *image = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, fenetre, 0, hauteur / 2, largeur, 1, ~0u), nullptr);
    if (!image)
        return false;
    const auto *octets = reinterpret_cast<const quint32 *>(xcb_get_image_data(image));
    const int n = xcb_get_image_data_length(image) / 4;
    bool plusieurs = false;
    for (int i = 1; i < n && !plusieurs; ++i)
        plusieurs = octets[i] != octets[0];
    free(image);
    return plusieurs;
}

// Starts the program and returns the milliseconds until its splash-sized
// window is mapped and drawn; -1 on failure.
double demarrer(xcb_connection_t *x, const QString &programme, const QStringList &arguments = {}, int nieme = 1)
{
    while (xcb_generic_event_t *e = xcb_poll_for_event(x))
        free(e);
    QProcess enfant;
    const double depart = maintenant_ms();
    enfant.start(programme, arguments);
    double duree = -1;
    xcb_window_t fenetre = 0;
    while (maintenant_ms() - depart < 20000 && enfant.state() != QProcess::NotRunning) {
        if (!fenetre) {
            xcb_generic_event_t *e = xcb_poll_for_event(x);
            if (!e) {
                QThread::usleep(200);
                continue;
            }
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto w = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
                auto *g = xcb_get_geometry_reply(x, xcb_get_geometry(x, w), nullptr);
                if (g && g->width == largeur && g->height == hauteur && --nieme == 0)
                    fenetre = w;
                free(g);
            }
            free(e);
            continue;
        }
        if (dessinee(x, fenetre)) {
            duree = maintenant_ms() - depart;
            break;
        }
        QThread::usleep(200);
    }
    enfant.kill();
    enfant.waitForFinished(5000);
    return duree;
}

struct chiffres {
    double mediane, p90;
};

chiffres resumer(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[v.size() * 9 / 10]};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::printf("pas de serveur X : lancer sous xvfb-run\n");
        return 1;
    }
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, racine, XCB_CW_EVENT_MASK, &masque);
    xcb_flush(x);

    const QString sorbel = QStringLiteral(DOSSIER_APPLI_DEMO "/" PROGRAMME);
    const QString nue = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fenetre_nue"));
    std::vector<double> t_sorbel, t_nue;
    // Alternated, so that the load of the machine weighs on both alike.
    for (int i = 0; i < 31; ++i) {
        const double a = demarrer(x, nue, {QString::number(largeur), QString::number(hauteur)}),
                     b = demarrer(x, sorbel, {}, FENETRE);
        if (a > 0)
            t_nue.push_back(a);
        if (b > 0)
            t_sorbel.push_back(b);
    }
    xcb_disconnect(x);
    if (t_sorbel.empty() || t_nue.empty()) {
        std::printf("une fenêtre n'est jamais apparue (%s : %zu, fenêtre nue : %zu)\n", PROGRAMME, t_sorbel.size(), t_nue.size());
        return 1;
    }
    const chiffres s = resumer(t_sorbel), n = resumer(t_nue);
    std::printf("%s jusqu'à sa fenêtre à l'écran : médiane %.1f ms, 90e centile %.1f ms (%zu démarrages)\n",
                PROGRAMME, s.mediane, s.p90, t_sorbel.size());
    std::printf("fenêtre Qt nue de même taille      : médiane %.1f ms, 90e centile %.1f ms (%zu démarrages)\n",
                n.mediane, n.p90, t_nue.size());
    std::printf("rapport des médianes : %.2f (cible ≤ 1,3)\n", s.mediane / n.mediane);
    return 0;
}
