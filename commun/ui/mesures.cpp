/*
 * Checks at compile time that px(15) is one pixel and that rgb_vb takes red from the lowest byte.
 */
#include "mesures.h"

static_assert(px(9825) == 655);
static_assert(px(15) == 1);
static_assert(rgb_vb(0x000000FF) == qRgb(255, 0, 0));
static_assert(rgb_vb(0x0000FFFF) == qRgb(255, 255, 0));
static_assert(rgb_vb(0x00FFFFE7) == qRgb(231, 255, 255));
