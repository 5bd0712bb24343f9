// What the two low-oil-pressure warning lights share.
#pragma once

#include <cstdint>

#include "frame/gauge.h"
#include "warnings/warning_light.h"

namespace qerolint {

QEROLINT_ELEMENT_NAMES_AS(warn_oil_press_element_names,
    warn_oil_press_background,
    warn_oil_press_light,
);

struct OilPressureWarning {
    const AlarmSlot& alarm;
    uint8_t& light;               // light_dark, light_lit, light_acknowledged
    const uint8_t& hp_cock_open;
    double (*read_oil_pressure)();
};

// One update; returns whether the light shows. An engine with its HP cock
// shut never warns.
bool update_oil_pressure_warning(const OilPressureWarning& warning);

}  // namespace qerolint
