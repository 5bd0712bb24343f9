// Small pieces the flight instruments and the alert panels share: timers on
// the tick counter, digit drums and host values that may be anything.
#pragma once

#include <cmath>
#include <cstdint>

#include "frame/numeric.h"
#include "host/host.h"

namespace qerolint {

// A due tick for a timer of `ticks` from now; saturates with the host clock.
inline uint32_t due_after(double tick, double ticks) { return truncate_to<uint32_t>(tick + ticks); }

// Whether the tick counter has reached a due tick. A clock that reads NaN
// counts as reached, so that no timer runs forever on it.
inline bool tick_reached(double tick, uint32_t due) { return !(tick < static_cast<double>(due)); }

// A drum turns toward its digit by a quarter of a digit per frame and settles
// on it once within 0.2.
inline void turn_drum(double& drum, int32_t digit) {
    const double target = static_cast<double>(digit);
    if (!(std::fabs(drum - target) > 0.2)) {
        drum = target;
    } else if (drum < target) {
        drum += 0.25;
    } else {
        drum -= 0.25;
    }
}

// The digit of `value` at `place` (1, 10, 100 ...), for a value that is
// already a whole number from 0 up.
inline int32_t digit_of(int32_t value, int32_t place) { return (value / place) % 10; }

// A host reading kept only when it is a number: NaN leaves the last one.
inline void take_if_number(double& kept, double reading) {
    if (!std::isnan(reading)) kept = reading;
}

}  // namespace qerolint
