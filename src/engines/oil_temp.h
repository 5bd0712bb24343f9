// What the two oil temperature indicators share.
#pragma once

#include "engines/engine_gauges.h"
#include "frame/state.h"
#include "host/panel_host.h"

namespace qerolint {

struct OilTemperatureIndicator {
    double& shown;   // degrees Celsius
    double (*read_rankine)();
};

QEROLINT_ELEMENT_NAMES_AS(oil_temp_element_names,
    oil_temp_background,
    oil_temp_needle,
);

void update_oil_temperature(const OilTemperatureIndicator& oil);

#define QEROLINT_OIL_TEMP_STATE(X) X(double, oil_temp_shown, -100.0)

// One oil temperature indicator: the token of its engine's oil temperature.
#define QEROLINT_OIL_TEMP_GAUGE(gauge_name, oil_token)                                       \
    namespace {                                                                              \
    QEROLINT_PRIVATE_STATE(QEROLINT_OIL_TEMP_STATE)                                          \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, oil_temp_element_names, background_image(),    \
                                  meter_needle<oil_temp_shown, -100, 200, 270>(55, 55));     \
    constexpr OilTemperatureIndicator indicator{oil_temp_shown, read_token<oil_token>};      \
    void update() { update_oil_temperature(indicator); }                                     \
    constinit MouseArea areas[] = {areas_open_with_help(0xAB4F), areas_close(), areas_end()}; \
    }                                                                                        \
    QEROLINT_GAUGE_WITH_STATE(gauge_name, on_update<update>, areas)

}  // namespace qerolint
