// The random source: uniform integers below a bound, seeded from the clock.
#pragma once

#include <cstdint>
#include <random>

namespace rtl {

// What the game asks of a random generator. Tests hand in a scripted one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seeds the generator from the clock.
    virtual void randomize() = 0;
    // A uniformly distributed integer 0 <= n < range; range must be positive.
    virtual int random(int range) = 0;
};

// The program's generator. Until randomize() runs it yields the same fixed
// sequence in every run, as an unseeded generator does.
class ClockRandom final : public RandomSource {
public:
    void randomize() override;
    int random(int range) override;

private:
    std::mt19937_64 engine_{0};
};

} // namespace rtl
