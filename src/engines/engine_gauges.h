// What the engine instruments share: host readings brought onto their dials
// and the rules by which a needle chases its reading.
#pragma once

#include <cstdint>

#include "frame/gauge.h"
#include "frame/numeric.h"

namespace qerolint {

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

}  // namespace qerolint
