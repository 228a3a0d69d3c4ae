/*
 * Keeps one Mersenne Twister, created on first use and seeded from the clock, behind every draw;
 * reseeding restarts its sequence.
 */
#include "hasard.h"

#include <chrono>
#include <cmath>
#include <random>

namespace {

std::mt19937 &generateur()
{
    static std::mt19937 g(static_cast<std::uint32_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return g;
}

} // namespace

double tirage()
{
    const double r = std::generate_canonical<double, 53>(generateur());
    // Some library versions can round up to exactly 1.
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

int tirage_entier(int n, int decalage)
{
    // Truncates toward zero: n = 6 gives 0 to 5, plus decalage.
    return static_cast<int>(tirage() * n) + decalage;
}

void semer_hasard(std::uint32_t graine)
{
    generateur().seed(graine);
}

void semer_hasard_horloge()
{
    semer_hasard(static_cast<std::uint32_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}
