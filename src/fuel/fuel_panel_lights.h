// What the LOW PR. and LOW LEVEL lights of the fuel panel share: a light
// lit by its own condition or by its press-to-test latch, with PP.11
// ESSENTIAL. A press latches the test only while the light's own condition
// leaves it dark; any other press clears the latch. No sound.
#pragma once

#include <cstdint>

#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {

QEROLINT_ELEMENT_NAMES_AS(fuel_panel_light_element_names, fuel_panel_light_background, fuel_panel_light);

template <std::size_t N>
void update_fuel_panel_light(GaugeGraphics<N>& graphics, uint8_t& lit, bool condition, uint8_t test) {
    lit = bus_pp11_ess_powered && (condition || test);
    show(graphics, fuel_panel_light, lit != 0);
}

inline void press_fuel_panel_light_test(uint8_t& test, bool condition) { test = test == 0 && !condition; }

// One light: its lit flag, its test latch and its condition (an expression).
#define QEROLINT_FUEL_PANEL_LIGHT_GAUGE(gauge_name, lit, test, condition)                       \
    namespace {                                                                                \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, fuel_panel_light_element_names, background_image(), \
                                  icon(8, 8, Initially::hidden));                              \
    bool own_condition() { return condition; }                                                 \
    void update() { update_fuel_panel_light(graphics, lit, own_condition(), test); }           \
    int32_t QEROLINT_HOST_CALL press_test(const Point*, uint32_t) {                            \
        press_fuel_panel_light_test(test, own_condition());                                    \
        return 0;                                                                              \
    }                                                                                          \
    constinit MouseArea areas[] = {areas_open(), hand_area(8, 8, 20, 20, press_test), areas_close(), areas_end()}; \
    }                                                                                          \
    QEROLINT_GAUGE(gauge_name, on_update<update>, areas)

}  // namespace qerolint
