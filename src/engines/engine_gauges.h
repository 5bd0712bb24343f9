// What the engine gauges share: dial needles that survive whatever the host
// sends, the chasing rules of the instruments, and the mouse-area list that
// carries a host tooltip.
#pragma once

#include <cstdint>
#include <type_traits>

#include "frame/gauge.h"
#include "frame/numeric.h"

namespace qerolint {

// A host reading as a dial can show it: NaN at the dial's low end, anything
// else limited to the dial. The chasing rules below then never meet NaN and
// never run off toward a value no needle can reach.
inline double on_dial(double value, double low, double high) {
    if (value != value || value < low) return low;
    return value > high ? high : value;
}

// Rises toward the target by step per update and drops onto it at once.
inline void rise_by_step(double& value, double target, double step) {
    if (!(target - step > value)) {
        value = target;
    } else {
        value += step;
    }
}

// Falls by step per update, resting at floor.
inline void fall_to(double& value, double floor, double step) {
    value = value - step > floor ? value - step : floor;
}

// The part of value above its last whole multiple of unit, for a vernier.
inline double vernier_of(double value, double unit) {
    return value - unit * static_cast<double>(truncate_to<int64_t>(value / unit));
}

// A needle that limits its variable to the dial and keeps the limit; a NaN
// left in the variable rests at the low end.
template <auto& Variable, auto Low, auto High>
double dial_needle(Element*) {
    Variable = on_dial(Variable, static_cast<double>(Low), static_cast<double>(High));
    return Variable;
}

template <auto& Variable, auto Low, auto High, int Sweep = 240>
constexpr Element dial_needle_at(int32_t x, int32_t y) {
    return needle(x, y, dial_needle<Variable, Low, High>, even_scale<Low, High, Sweep>);
}

// The opening entry of a mouse-area list that names a host tooltip.
constexpr MouseArea areas_open_with_help(uint32_t help_id) {
    MouseArea opening = areas_open();
    opening.help_id = help_id;
    return opening;
}

}  // namespace qerolint
