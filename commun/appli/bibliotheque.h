#pragma once

#include <QLibrary>

#include <memory>

// A system library opened the first time it is needed rather than when the
// program starts, so that a program's first window does not wait for it (the
// sound libraries bring a dozen more with them). `Table` holds the library's
// functions the program uses, declared with BIBLIOTHEQUE_FONCTION, and fills
// them in `bool charger(QLibrary &)` with BIBLIOTHEQUE_RESOUDRE. Nothing is
// returned when the library, or one of the functions, is missing. Opened once a
// process; thread-safe.
template <typename Table>
const Table *ouvrir_bibliotheque(const char *nom, int version)
{
    static const std::unique_ptr<const Table> table = [nom, version]() -> std::unique_ptr<const Table> {
        // The library stays loaded after the QLibrary object goes.
        QLibrary bibliotheque(QString::fromLatin1(nom), version);
        auto t = std::make_unique<Table>();
        if (!bibliotheque.load() || !t->charger(bibliotheque))
            return nullptr;
        return t;
    }();
    return table.get();
}

template <typename F>
bool resoudre_fonction(QLibrary &bibliotheque, const char *nom, F &fonction)
{
    fonction = reinterpret_cast<F>(bibliotheque.resolve(nom));
    return fonction != nullptr;
}

// One member per function, typed from the library's own header.
#define BIBLIOTHEQUE_FONCTION(nom) decltype(&::nom) nom = nullptr;
// In charger: `return true FONCTIONS(BIBLIOTHEQUE_RESOUDRE);`
#define BIBLIOTHEQUE_RESOUDRE(nom) &&resoudre_fonction(bibliotheque, #nom, nom)
