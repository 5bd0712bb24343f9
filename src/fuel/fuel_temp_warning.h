// What the two fuel-temperature lights of the warning panel share, and the
// acknowledgement of the right one, which the panel-toggle gauge
// toggle_pan_elec performs with its own click.
#pragma once

#include <cstdint>

#include "warnings/warning_light.h"

namespace qerolint {

struct FuelTempWarning {
    const AlarmSlot& alarm;
    uint8_t& warning;
    uint8_t& low_test;
    uint8_t& high_test;
    const float& temperature_c;
};

// One frame; returns whether the light shows.
bool update_fuel_temp_warning(const FuelTempWarning& warning);

void acknowledge_fuel_temp_warning(const FuelTempWarning& warning);

// The right light's acknowledgement, for toggle_pan_elec's click.
void acknowledge_rh_fuel_temp();

}  // namespace qerolint
