#pragma once

// The results page lays one row per slot from its top down to its buttons, in
// twips: seven rows fit. The pupils table has room for more slots, but an
// exercise recording into one past the last row would keep marks nobody sees.
constexpr int nb_lignes_resultats = 7;

// Never defined: reached only for a slot past the results page's rows, where
// it makes the build fail.
void slot_sans_ligne_sur_la_page_des_resultats();

// The slot an exercise records into, checked when the program is built: 1 to
// nb_lignes_resultats, or 0 for an exercise that records nothing. An eighth
// recording exercise needs the results page to grow first.
class SlotExercice
{
public:
    consteval SlotExercice(int numero) : numero_(numero)
    {
        if (numero < 0 || numero > nb_lignes_resultats)
            slot_sans_ligne_sur_la_page_des_resultats();
    }
    constexpr int numero() const { return numero_; }
    constexpr operator int() const { return numero_; }

private:
    int numero_;
};
