// The deal's generator seeded from a number instead of the clock, so that a seed
// gives the same deal in every run.
#pragma once

#include <random>

#include "rtl/random.h"

namespace headless {

class SeededRandom final : public rtl::RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    // The one seeding of a run keeps the given seed.
    void randomize() override {}
    int random(int range) override { return std::uniform_int_distribution<int>(0, range - 1)(engine_); }

private:
    std::mt19937 engine_;
};

} // namespace headless
