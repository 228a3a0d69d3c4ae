#pragma once

// Hands the heap's free pages back to the system. The C library keeps what a
// large piece of work freed for the process's later use: called once such
// work is over and its data gone.
void rendre_memoire_liberee();

// The C library's thresholds fixed at their defaults: by default it raises them
// after large blocks are freed and keeps ever more memory for later, out of
// reach of rendre_memoire_liberee() in the heaps of threads. For a process whose
// large pieces of work come and go; set before the first.
void memoire_rendue_a_chaque_liberation();
