// What the two extinguisher pushes share: the push discharges the bottle
// onto a burning engine, with the extinguisher bus; the DISCH light shows an
// empty bottle.
#pragma once

#include <cstdint>

#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {

QEROLINT_ELEMENT_NAMES_AS(extinguisher_element_names,
    extinguisher_background,
    extinguisher_discharged_light,
);

// Nothing happens without a fire or without the extinguisher bus.
template <auto& Fire, auto& Extinguished>
int32_t QEROLINT_HOST_CALL discharge_extinguisher(const Point*, uint32_t) {
    if (Fire == 1 && bus_extinguisher_powered == 1) Extinguished = 1;
    return 0;
}

inline bool discharged_light_lit(uint8_t extinguished) {
    return extinguished == 1 && bus_extinguisher_powered == 1;
}

}  // namespace qerolint
