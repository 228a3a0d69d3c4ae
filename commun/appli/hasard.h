#pragma once

#include <cstdint>

// The process's one pseudo-random generator: every exercise draws from it.
// It starts seeded from the clock; tests seed it to replay a draw.

// A number r with 0 <= r < 1.
double tirage();

// Int(r × n) + decalage, the exercises' way of drawing a whole number.
int tirage_entier(int n, int decalage = 0);

void semer_hasard(std::uint32_t graine);
void semer_hasard_horloge();
