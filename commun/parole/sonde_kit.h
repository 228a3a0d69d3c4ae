#pragma once

#include <atomic>
#include <cstdint>

// Moments (steady clock, nanoseconds) the kit's worker records, read by the benchmarks.
struct sonde_kit {
    std::atomic<std::int64_t> premiers_echantillons{0};  // first samples of a text handed to the output
    std::atomic<std::int64_t> silence{0};                // last sample heard after a stop
};

sonde_kit &sonde();
