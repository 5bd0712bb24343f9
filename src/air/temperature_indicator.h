// The duct and compartment temperature indicators: one needle each, which
// shows its temperature while PP.11 ESSENTIAL is powered and rests at the
// bottom of its dial otherwise.
#pragma once

#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"

namespace qerolint {

inline constexpr DialMark duct_temp_scale[] = {{-70, -135}, {-50, -110}, {0, -50},
                                                  {50, 10},   {100, 70},   {150, 130}};
inline constexpr DialMark compartment_temp_scale[] = {{0, -120}, {10, -60}, {20, 0}, {30, 60}, {40, 120}};

// A duct needle shows whole degrees.
inline double duct_temp_shown(float duct_c) {
    return bus_pp11_ess_powered ? truncate_to<int32_t>(duct_c) : -70.0;
}

inline double compartment_temp_shown(float temp_c) { return bus_pp11_ess_powered ? temp_c : 0.0; }

QEROLINT_ELEMENT_NAMES_AS(temperature_indicator_element_names, temperature_background, temperature_needle);

}  // namespace qerolint

