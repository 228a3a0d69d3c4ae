#include "programme.h"

#include "bus_session.h"
#include "interface.h"
#include "messages.h"
#include "polices.h"
#include "sonde_ecran.h"

programme::programme(int &argc, char **argv, const QString &nom, seconde_copie seconde)
    : bus_choisi_(choisir_bus_de_session()), polices_(lire_configuration_polices()), application_(argc, argv)
{
    application_.setApplicationName(nom);
    demarrer_sonde_ecran();
    verrou_ = une_seule_instance(nom);
    // Fonts are first used past this point: a configuration still being read
    // would be read a second time, in full, on this thread.
    polices_.join();
    if (verrou_) {
        preparer_interface();
    } else if (seconde == seconde_copie::annoncee) {
        preparer_interface();
        message_ok(nullptr, nom + QStringLiteral(" est déjà ouvert."), icone_message::information);
    }
}

programme::~programme() = default;
