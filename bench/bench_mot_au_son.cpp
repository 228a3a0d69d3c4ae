// Sorbel's word press to its sound at the output: from the press on a word of
// the reading screen to the first sample the sound server's sink plays, read
// at the sink's monitor; words pressed after silence, and words pressed while
// the previous one is still heard (the stop comes first; measured to the first
// sample handed to the output, as the sink cannot tell it). Median and 90th
// percentile. On an X server only (xvfb-run), with the real speech kit on
// PulseAudio: a server of its own with a null sink is started unless
// PULSE_SERVER names one (whose default sink's monitor is then read).

#include "lecture/exercices_sorbel.h"
#include "noyau/ch_corp_lec.h"
#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "parole/parole.h"
#include "parole/kit_parole.h"
#include "parole/sonde_kit.h"
#include "ui/etiquettes_mots.h"
#include "ui/programme.h"

#include "livres_banc.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

std::int64_t maintenant_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Reads the sink's monitor in pieces of one millisecond; once armed, notes
// when the first sound comes out.
struct ecoute {
    std::atomic<bool> armee{false}, fin{false};
    std::atomic<std::int64_t> premier_son{0}, dernier_son{0};
    std::thread fil;

    bool demarrer(const char *source)
    {
        pa_sample_spec spec{PA_SAMPLE_S16LE, 22050, 1};
        pa_buffer_attr tampon{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1), 22 * 2};
        int erreur = 0;
        pa_simple *s = pa_simple_new(nullptr, "banc", PA_STREAM_RECORD, source, "moniteur", &spec, nullptr, &tampon,
                                     &erreur);
        if (!s)
            return false;
        fil = std::thread([this, s] {
            qint16 morceau[22];
            while (!fin) {
                if (pa_simple_read(s, morceau, sizeof morceau, nullptr) < 0)
                    break;
                if (std::any_of(std::begin(morceau), std::end(morceau), [](qint16 e) { return e != 0; })) {
                    dernier_son = maintenant_ns();
                    if (armee) {
                        premier_son = dernier_son.load();
                        armee = false;
                    }
                }
            }
            pa_simple_free(s);
        });
        return true;
    }
    ~ecoute()
    {
        fin = true;
        if (fil.joinable())
            fil.join();
    }
};

// The kit done and the sink silent for a while.
void attendre_silence(const ecoute &oreille)
{
    (void)QTest::qWaitFor([] { return etat_parole() != kit_parle; }, 5000);
    (void)QTest::qWaitFor([&] { return maintenant_ns() - oreille.dernier_son > 300'000'000; }, 5000);
}

void rapport(const char *quoi, std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    std::printf("%s : médiane %.1f ms, 90e centile %.1f ms, max %.1f ms (%zu mots), cible 90e centile ≤ 10 ms\n", quoi,
                v[v.size() / 2], v[v.size() * 9 / 10], v.back(), v.size());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // A sound server of our own: a null sink, nobody else's sound.
    QTemporaryDir dossier_son;
    QProcess serveur;
    QByteArray source = "banc.monitor";
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        const QString prise = dossier_son.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossier_son.path());
        env.insert(QStringLiteral("HOME"), dossier_son.path());
        serveur.setProcessEnvironment(env);
        serveur.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
                       QStringLiteral("module-null-sink sink_name=banc"), QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + prise});
        for (int i = 0; i < 100 && !QFile::exists(prise); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        qputenv("PULSE_SERVER", ("unix:" + prise).toUtf8());
    } else {
        source = "@DEFAULT_MONITOR@";
    }

    programme appli(argc, argv, QStringLiteral("Sorbel"));
    if (!sur_serveur_x())
        return 1;
    ecoute oreille;
    if (!oreille.demarrer(source.constData())) {
        std::printf("pas de serveur de son\n");
        return 1;
    }
    QTemporaryDir dossier;
    preparer_dossier_banc(dossier.path());
    const QString livre = QStringLiteral("quatre-vingt-dix mots.bib");
    creer_livre_de_banc(dossier.filePath(livre), 90, 2);
    const auto sorbel = demarrer_sorbel(exercices_sorbel(), dossier.path());
    Form1 *f = sorbel->lecture.get();
    f->afficher_maximise();
    (void)QTest::qWaitForWindowExposed(f);
    ch_corp_lec *choix = f->chooser();
    choix->montrer();
    choix->choisir_livre(int(choix->File1.indexOf(livre)));
    choix->valider_livre();
    QTest::qWait(300);
    QFile charge(QStringLiteral("/proc/loadavg"));
    charge.open(QIODevice::ReadOnly);
    std::printf("charge de la machine : %s", charge.readAll().constData());

    // Press on word `i`: the milliseconds to its first sound at the sink, -1 without one.
    const auto presser = [&](int i) {
        QWidget *mot = f->etiquette1->etiquette(i % sorbel->etat.nb_etiquettes);
        oreille.premier_son = 0;
        oreille.armee = true;
        const std::int64_t depart = maintenant_ns();
        QTest::mousePress(mot, Qt::LeftButton, {}, {4, 4});
        QTest::mouseRelease(mot, Qt::LeftButton, {}, {4, 4});
        if (!QTest::qWaitFor([&] { return oreille.premier_son != 0; }, 3000))
            return -1.0;
        return double(oreille.premier_son - depart) / 1e6;
    };
    presser(0);  // the kit and the sound output open with the first word
    attendre_silence(oreille);
    std::vector<double> apres_silence, pendant_mot;
    for (int i = 1; i <= 30; ++i) {
        const double d = presser(i);
        if (d >= 0)
            apres_silence.push_back(d);
        attendre_silence(oreille);
    }
    // While a word is heard the sink cannot tell the new word from the old one
    // being cut: the first sample of the new word handed to the output instead.
    for (int i = 1; i <= 30; ++i) {
        presser(i);
        QTest::qWait(120);  // the word is being heard
        const std::int64_t avant = sonde().premiers_echantillons;
        const std::int64_t depart = maintenant_ns();
        QWidget *mot = f->etiquette1->etiquette((i + 1) % sorbel->etat.nb_etiquettes);
        QTest::mousePress(mot, Qt::LeftButton, {}, {4, 4});
        QTest::mouseRelease(mot, Qt::LeftButton, {}, {4, 4});
        if (QTest::qWaitFor([&] { return sonde().premiers_echantillons != avant; }, 3000))
            pendant_mot.push_back(double(sonde().premiers_echantillons - depart) / 1e6);
        attendre_silence(oreille);
    }
    if (apres_silence.empty() || pendant_mot.empty()) {
        std::printf("aucun son n'est sorti\n");
        return 1;
    }
    rapport("mot pressé après le silence, jusqu'au premier son à la sortie", apres_silence);
    rapport("mot pressé pendant le mot précédent, jusqu'au premier échantillon remis à la sortie", pendant_mot);
    fermer_parole();
    oreille.fin = true;
    oreille.fil.join();
    serveur.terminate();
    serveur.waitForFinished(3000);
    return 0;
}
