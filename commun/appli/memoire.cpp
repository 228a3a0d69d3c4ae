/*
 * Thin wrappers over the GNU C library's malloc_trim and mallopt.
 */
#include "memoire.h"

#include <malloc.h>

void rendre_memoire_liberee()
{
    malloc_trim(0);
}

void memoire_rendue_a_chaque_liberation()
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}
