// The two TR line ampere-voltmeters share one dial design: volts and
// amperes on the same upper arc, on two printed scales.
#pragma once

#include "frame/gauge.h"

namespace qerolint {

inline constexpr int line_meter_sweep = 120;

// The volts scale starts at 15 V: below it the needle rests on its stop.
inline constexpr DialMark line_volt_scale[] = {
    {0.0, -line_meter_sweep / 2.0}, {15.0, -line_meter_sweep / 2.0}, {35.0, line_meter_sweep / 2.0}};

template <auto& Volts>
constexpr ListedElement line_volt_needle() {
    return needle(68, 68, clamped_needle<Volts, 0, 35>, line_volt_scale);
}

template <auto& Amperes>
constexpr ListedElement line_ampere_needle() {
    return meter_needle<Amperes, 0, 250, line_meter_sweep>(68, 68);
}

}  // namespace qerolint
