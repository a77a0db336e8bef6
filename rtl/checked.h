// Checked array indices and 32-bit arithmetic: a fault raises ERangeError or
// EIntOverflow instead of reading past an array or wrapping around.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "rtl/errors.h"

namespace rtl {

// Returns i when low <= i <= high; throws ERangeError otherwise.
constexpr int checkedIndex(int i, int low, int high)
{
    if (i < low || i > high)
        throw ERangeError();
    return i;
}

// a + b, or EIntOverflow when the sum leaves the 32-bit signed range.
constexpr std::int32_t checkedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw EIntOverflow();
    return sum;
}

// An array with the declared index range Low..High; every access is checked.
template <typename T, int Low, int High>
class RangeArray {
    static_assert(Low <= High);

public:
    static constexpr int low = Low;
    static constexpr int high = High;
    static constexpr std::size_t size = static_cast<std::size_t>(High - Low + 1);

    T& operator[](int i) { return items_[slot(i)]; }
    const T& operator[](int i) const { return items_[slot(i)]; }

    friend bool operator==(const RangeArray&, const RangeArray&) = default;

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t slot(int i) { return static_cast<std::size_t>(checkedIndex(i, Low, High) - Low); }

    std::array<T, size> items_{};
};

} // namespace rtl
