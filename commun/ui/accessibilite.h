#pragma once

// What a screen reader sees of the suite, set up once per program with its
// interface: each picture button a button named by `nom_accessible()` that the
// bus's press action clicks, and each window named by its title or, without
// one, by its program.
void installer_accessibilite();
