// What the two alternator panels share: the alternator switch, the OVERHEAT
// and TRIPPED lamps with their test latches, and whether the alternator is on
// line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/gauge.h"

namespace qerolint {

struct Alternator {
    uint8_t& switch_pos;
    uint8_t& test_overheat;
    uint8_t& test_tripped;
    uint8_t& online;
    const uint8_t& hp_cock_open;
    double (*read_n2_percent)();
};

struct AlternatorLights {
    bool overheat;
    bool tripped;
};

// The lamps and the electrical fault flag, then whether the alternator is on
// line. Returns which lamps show.
AlternatorLights update_alternator(const Alternator& alternator);

// Both panels' element chains.
QEROLINT_ELEMENT_NAMES_AS(alternator_element_names,
    alternator_background,
    alternator_switch_on,
    alternator_switch_off_reset,
    alternator_overheat_light,
    alternator_tripped_light,
);

// One frame of an alternator panel.
template <std::size_t N>
void update_alternator_panel(GaugeGraphics<N>& graphics, const Alternator& alternator) {
    const AlternatorLights lights = update_alternator(alternator);
    show_position(graphics, alternator.switch_pos, {alternator_switch_off_reset, alternator_switch_on});
    show(graphics, alternator_overheat_light, lights.overheat);
    show(graphics, alternator_tripped_light, lights.tripped);
}

}  // namespace qerolint
