// What the two FUEL TEMP gauges share: the fuel temperature, which follows
// the engine's oil temperature, and its needle, -80 to 150 C.
#pragma once

#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/state.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"
#include "host/panel_host.h"

namespace qerolint {

inline constexpr DialMark fuel_temp_dial[] = {{-80.0, -135.0}, {-70.0, -90.0}, {-50.0, -45.0}, {0.0, 0.0},
                                                 {50.0, 45.0},    {100.0, 90.0},  {150.0, 135.0}};

QEROLINT_ELEMENT_NAMES_AS(fuel_temp_element_names, fuel_temp_background, fuel_temp_needle);

// Degrees Rankine to Celsius, divided by 1.5. What the host cannot measure
// leaves the last value.
inline void update_fuel_temp(double& shown_c, float& temperature_c, double oil_rankine) {
    const double celsius = (oil_rankine - 491.67) * 0.55556 / 1.5;
    if (celsius == celsius) temperature_c = static_cast<float>(limited(celsius, -1e6, 1e6));

    if (bus_pp11_ess_powered) {
        shown_c = chase(shown_c, temperature_c, 20.0, 20.0);
    } else {
        shown_c = shown_c > -100.0 ? shown_c - 20.0 : -100.0;
    }
}

#define QEROLINT_FUEL_TEMP_STATE(X) X(double, shown_c, -80.0)

// One FUEL TEMP gauge: the temperature it publishes and its engine's oil
// temperature token.
#define QEROLINT_FUEL_TEMP_GAUGE(gauge_name, temperature_c, oil_token)                          \
    namespace {                                                                                \
    QEROLINT_PRIVATE_STATE(QEROLINT_FUEL_TEMP_STATE)                                           \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, fuel_temp_element_names, background_image(),     \
                                  needle(55, 55, clamped_needle<shown_c, -80, 150>, fuel_temp_dial)); \
    void update() { update_fuel_temp(shown_c, temperature_c, read_token<oil_token>()); }       \
    }                                                                                          \
    QEROLINT_GAUGE_WITH_STATE(gauge_name, on_update<update>, no_mouse_areas)

}  // namespace qerolint
