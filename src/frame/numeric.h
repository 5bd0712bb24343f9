// Numeric helpers shared by the gauges.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "host/host.h"

namespace qerolint {

// The line through (x1, y1) and (x2, y2) at x, not clamped. Slope and
// intercept are kept in single precision, as the instruments were tuned so.
double interpolate(double x, double x1, double x2, double y1, double y2);

// Radians to degrees with the single-precision pi.
double rad_to_deg(double radians);

// Whether the low 32 bits of the record's last value have any bit of mask set.
int32_t token_flag_set(const TokenVar& var, uint32_t mask);

// Truncates a host value toward zero into Int, saturating at Int's limits;
// NaN gives if_nan. Exact for every value in range. The host may send
// anything, and a plain conversion of an out-of-range double is undefined.
template <typename Int>
constexpr Int truncate_to(double value, Int if_nan = 0) {
    static_assert(std::numeric_limits<Int>::is_integer);
    if (value != value) return if_nan;
    // Both limits are exact doubles for every width up to 32 bits, and the
    // upper test uses max + 1 so that 64-bit widths stay exact too.
    constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double above_high = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
    if (value <= low) return std::numeric_limits<Int>::min();
    if (value >= above_high) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

// std::fmod(value, span), without the library call for a value already
// nearer 0 than the span (which fmod gives back unchanged).
inline double wrapped_within(double value, double span) {
    return std::fabs(value) < span ? value : std::fmod(value, span);
}

// A value limited to [low, high], as a dial can show it; NaN goes to low.
template <typename V>
constexpr V limited(V value, std::type_identity_t<V> low, std::type_identity_t<V> high) {
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

// The value a text element last wrote into its buffer. The text is written
// again only when the value changes, compared bit for bit (so a NaN is
// written once, and -0 apart from 0): the buffer then holds the same text,
// byte for byte, as if it had been written every frame.
template <typename V>
struct ShownValue {
    V value{};
    bool written = false;

    // True when the text must be written for `now`; it is then taken as written.
    bool changes_to(V now) {
        if (written && std::memcmp(&now, &value, sizeof(V)) == 0) return false;
        value = now;
        written = true;
        return true;
    }
};

}  // namespace qerolint
