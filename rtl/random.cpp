// The clock-seeded random generator.
#include "rtl/random.h"

#include <chrono>

#include "rtl/errors.h"

namespace rtl {

void ClockRandom::randomize()
{
    const auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
          ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    engine_.seed(seed);
}

int ClockRandom::random(int range)
{
    if (range <= 0)
        throw ERangeError();
    // Both bounds are inclusive, hence range - 1: a range of 6 draws 0 to 5. The check above keeps
    // the upper bound from falling below the lower one.
    std::uniform_int_distribution<int> draw(0, range - 1);
    return draw(engine_);
}

} // namespace rtl
