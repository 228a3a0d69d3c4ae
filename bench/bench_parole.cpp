// Speech as the pupil hears it, on Sorbel's reading screen speaking through
// the sound card output into a PulseAudio server of the bench's own with a null
// sink, whose monitor the bench records:
//  - from the press on a word label to the first sample handed to the output
//    (the kit's own record) and to the first sample taken by the sink (a null
//    sink takes what it is given up to one of its blocks ahead of time, as a
//    card's server would before playing it);
//  - from the press on "texte suivant" while the page is being read (the press
//    stops the speech) to the last sample taken by the sink;
//  - synthesis speed, for reference.
// Run on an X server (xvfb-run); needs the pulseaudio program.

#include "lecture/exercices_sorbel.h"
#include "noyau/ch_corp_lec.h"
#include "noyau/demarrage.h"
#include "noyau/etat_sorbel.h"
#include "noyau/form1.h"
#include "parole/moteur_espeak.h"
#include "parole/parole.h"
#include "parole/sonde_kit.h"
#include "parole/vitesse_kit.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"

#include "application_banc.h"
#include "livres_banc.h"
#include "outils_bench.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pulse/simple.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

constexpr int frequence_ecoute = 44100;

// What the null sink plays, read from its monitor a millisecond at a time: the
// moments the first and the last sample that is not silence were played.
class ecoute_sortie
{
public:
    explicit ecoute_sortie(const QString &serveur)
    {
        pa_sample_spec format{PA_SAMPLE_S16LE, frequence_ecoute, 1};
        pa_buffer_attr tampon{};
        tampon.maxlength = uint32_t(-1);
        tampon.fragsize = frequence_ecoute / 1000 * 2;
        flux_ = pa_simple_new(serveur.toUtf8().constData(), "banc", PA_STREAM_RECORD, "muet.monitor", "écoute",
                              &format, nullptr, &tampon, nullptr);
        if (flux_)
            fil_ = std::thread([this] { ecouter(); });
    }
    ~ecoute_sortie()
    {
        fin_ = true;
        if (fil_.joinable())
            fil_.join();
        if (flux_)
            pa_simple_free(flux_);
    }
    bool ok() const { return flux_ != nullptr; }
    void remettre()
    {
        premier_ = -1;
        dernier_ = -1;
    }
    double premier() const { return premier_; }
    double dernier() const { return dernier_; }

private:
    void ecouter()
    {
        constexpr int n = frequence_ecoute / 1000;
        qint16 e[n];
        while (!fin_) {
            if (pa_simple_read(flux_, e, sizeof e, nullptr) < 0)
                return;
            const double lu = maintenant_ms();
            for (int i = 0; i < n; ++i)
                if (std::abs(e[i]) > 2) {
                    const double moment = lu - double(n - 1 - i) * 1000.0 / frequence_ecoute;
                    if (premier_ < 0)
                        premier_ = moment;
                    dernier_ = moment;
                }
        }
    }

    pa_simple *flux_ = nullptr;
    std::thread fil_;
    std::atomic<bool> fin_{false};
    std::atomic<double> premier_{-1}, dernier_{-1};
};

// Lets the event loop run for `ms` milliseconds.
void patienter(int ms)
{
    const double fin = maintenant_ms() + ms;
    while (maintenant_ms() < fin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Until the sink has played nothing for `calme_ms`.
void attendre_silence(const ecoute_sortie &e, int calme_ms)
{
    const double limite = maintenant_ms() + 60000;
    while (maintenant_ms() < limite && (e.dernier() > 0 && maintenant_ms() - e.dernier() < calme_ms))
        patienter(10);
}

const char *cent_mots =
    "Il était une fois, au bord d'une rivière, une petite maison où vivait une famille de lapins. "
    "Le plus jeune s'appelait Léon. Chaque matin, il sortait de son terrier pour regarder le soleil "
    "se lever sur la prairie. Un jour, il vit un oiseau blessé près d'un grand chêne. Léon le porta "
    "doucement jusqu'à la maison, et sa mère soigna son aile avec des feuilles de menthe.";

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv, QStringLiteral("Sorbel"));
    if (!banc.prete())
        return 1;

    // The bench's own sound server: the tests' script, in a folder of ours.
    QTemporaryDir son;
    const QString script = QStringLiteral(DOSSIER_SOURCES "/tests/parole/serveur_son.sh");
    const QString dossier_son = son.filePath(QStringLiteral("serveur"));
    if (QProcess::execute(script, {QStringLiteral("demarrer"), dossier_son}) != 0) {
        std::printf("pas de serveur PulseAudio (paquet pulseaudio)\n");
        return 1;
    }
    struct arret_serveur {
        QString script, dossier;
        ~arret_serveur() { QProcess::execute(script, {QStringLiteral("arreter"), dossier}); }
    } arret{script, dossier_son};
    const QString serveur = QStringLiteral("unix:") + dossier_son + QStringLiteral("/socket");
    qputenv("PULSE_SERVER", serveur.toUtf8());
    ecoute_sortie ecoute(serveur);
    if (!ecoute.ok()) {
        std::printf("le moniteur de la sortie ne s'ouvre pas\n");
        return 1;
    }

    // Sorbel on a book of 90-word pages, its speech to the sound card.
    QTemporaryDir dossier;
    preparer_dossier_banc(dossier.path());
    creer_livre_de_banc(dossier.filePath(QStringLiteral("livre.bib")), 90, 5);
    const auto sorbel = demarrer_sorbel(exercices_sorbel(), dossier.path());
    Form1 *f = sorbel->lecture.get();
    f->afficher_maximise();
    ch_corp_lec *choix = f->chooser();
    choix->montrer();
    choix->choisir_livre(int(choix->livres().indexOf(QStringLiteral("livre.bib"))));
    choix->valider_livre();
    attendre_dessin();
    patienter(500);
    attendre_silence(ecoute, 500);
    // The screen's controls, found once by name outside the timed steps.
    const etiquettes_mots *mots = f->findChild<etiquettes_mots *>(QStringLiteral("etiquette1"));
    QWidget *ecouter = f->findChild<QWidget *>(QStringLiteral("Image7"));
    QWidget *suivant = f->findChild<QWidget *>(QStringLiteral("picture3"));
    if (!mots->etiquette(4)) {
        std::printf("la page n'a pas d'étiquettes\n");
        return 2;
    }

    std::vector<double> remis, joues;
    for (int i = 0; i < 30; ++i) {
        QWidget *mot = mots->etiquette(1 + i % 8);
        ecoute.remettre();
        const std::int64_t remis_avant = sonde().premiers_echantillons;
        const double t0 = maintenant_ms();
        const double t0_ns = double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch()).count());
        QTest::mousePress(mot, Qt::LeftButton, {}, {3, 3});
        QTest::mouseRelease(mot, Qt::LeftButton, {}, {3, 3});
        const double limite = maintenant_ms() + 3000;
        while (ecoute.premier() < 0 && maintenant_ms() < limite)
            patienter(1);
        if (ecoute.premier() > 0)
            joues.push_back(ecoute.premier() - t0);
        if (sonde().premiers_echantillons != remis_avant)
            remis.push_back((double(sonde().premiers_echantillons) - t0_ns) / 1e6);
        attendre_silence(ecoute, 300);
    }
    rapport_ms(QStringLiteral("appui sur un mot -> premier échantillon remis à la sortie"), remis, -1);
    rapport_ms(QStringLiteral("appui sur un mot -> premier échantillon pris par la sortie (p90 visé ≤ 10 ms)"), joues,
               -1);

    std::vector<double> silences;
    for (int i = 0; i < 15; ++i) {
        f->aller_au_texte(1);
        attendre_dessin();
        attendre_silence(ecoute, 500);
        ecoute.remettre();
        QTest::mouseClick(ecouter, Qt::LeftButton, {}, {4, 4});  // "écouter le texte"
        const double limite = maintenant_ms() + 3000;
        while (ecoute.premier() < 0 && maintenant_ms() < limite)
            patienter(1);
        patienter(300 + 37 * i);
        const double t0 = maintenant_ms();
        QTest::mousePress(suivant, Qt::LeftButton, {}, {4, 4});  // "texte suivant": its press stops the speech
        // Longer than the pauses between sentences: the speech is over.
        attendre_silence(ecoute, 800);
        silences.push_back(std::max(0.0, ecoute.dernier() - t0));
        QTest::mouseRelease(suivant, Qt::LeftButton, {}, {4, 4});
    }
    rapport_ms(QStringLiteral("appui sur « texte suivant » pendant la lecture -> dernier échantillon pris par la sortie"), silences,
               -1);

    // The engine serves one caller: the workshop's channel is closed first.
    fermer_parole();
    std::vector<double> vitesses;
    double duree_audio = 0;
    for (int i = 0; i < 5; ++i) {
        qint64 echantillons = 0;
        moteur_espeak::reglages r;
        r.voix = "fr+f3";
        r.debit = debit_espeak(127);
        const double t0 = maintenant_ms();
        moteur_espeak::synthetiser(QByteArray(cent_mots), r, [&](const qint16 *, int n) {
            echantillons += n;
            return true;
        });
        const double calcul = (maintenant_ms() - t0) / 1e3;
        duree_audio = double(echantillons) / moteur_espeak::frequence();
        vitesses.push_back(duree_audio / calcul);
    }
    const chiffres v = resumer(vitesses);
    std::printf("vitesse de synthèse (%.1f s de parole) : médiane %.0f fois le temps réel, p90 %.0f (référence)\n",
                duree_audio, v.mediane, v.p90);
    return fin_du_banc();
}
