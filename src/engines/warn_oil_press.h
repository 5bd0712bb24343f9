// What the two low-oil-pressure warning lights share.
#pragma once

#include <cstdint>

#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "frame/state.h"
#include "host/panel_host.h"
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

#define QEROLINT_WARN_OIL_PRESS_STATE(X) X(uint8_t, light_state, light_dark)

// One low-oil-pressure light: its alarm, its engine's HP cock and oil
// pressure token. The light is the background and its lit picture together;
// pushed, it acknowledges.
#define QEROLINT_WARN_OIL_PRESS_GAUGE(gauge_name, alarm, hp_cock_open, oil_token)              \
    namespace {                                                                              \
    QEROLINT_PRIVATE_STATE(QEROLINT_WARN_OIL_PRESS_STATE)                                    \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, warn_oil_press_element_names,                  \
                                  background_image(Initially::hidden), icon(0, 0, Initially::hidden)); \
    constexpr OilPressureWarning warning{alarm, light_state, hp_cock_open, read_token<oil_token>}; \
    void update() {                                                                          \
        const bool lit = update_oil_pressure_warning(warning);                               \
        show(graphics, warn_oil_press_background, lit);                                      \
        show(graphics, warn_oil_press_light, lit);                                           \
    }                                                                                        \
    int32_t QEROLINT_HOST_CALL acknowledge(const Point*, uint32_t) {                         \
        acknowledge_warning(alarm, light_state);                                             \
        return 0;                                                                            \
    }                                                                                        \
    constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 80, 30, acknowledge), areas_close(), areas_end()}; \
    }                                                                                        \
    QEROLINT_GAUGE_WITH_STATE(gauge_name, on_update<update>, areas)

}  // namespace qerolint
