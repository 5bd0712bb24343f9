// What the two oil quantity indicators share: the needle and the test that
// sweeps it to full scale and back.
#pragma once

#include <cstdint>

#include "engines/engine_gauges.h"
#include "engines/engines_state.h"
#include "frame/state.h"

namespace qerolint {

enum : uint8_t { oil_test_idle = 0, oil_test_rising = 1, oil_test_falling = 2 };

struct OilQuantityIndicator {
    double& shown;
    uint8_t& test_running;   // set by the test button
    uint8_t& test_phase;
};

QEROLINT_ELEMENT_NAMES_AS(oil_qtty_element_names,
    oil_qtty_background,
    oil_qtty_needle,
);

void update_oil_quantity(const OilQuantityIndicator& oil);

#define QEROLINT_OIL_QTTY_STATE(X)                \
    X(double, oil_shown, 0.0)                     \
    X(uint8_t, oil_test_phase, oil_test_idle)

// One oil quantity indicator: the test flag its button sets.
#define QEROLINT_OIL_QTTY_GAUGE(gauge_name, test_running)                                    \
    namespace {                                                                              \
    QEROLINT_PRIVATE_STATE(QEROLINT_OIL_QTTY_STATE)                                          \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, oil_qtty_element_names, background_image(),    \
                                  meter_needle<oil_shown, 0, 18000, 270>(55, 55));           \
    constexpr OilQuantityIndicator indicator{oil_shown, test_running, oil_test_phase};       \
    void update() { update_oil_quantity(indicator); }                                        \
    constinit MouseArea areas[] = {areas_open_with_help(0xA41A), areas_close(), areas_end()}; \
    }                                                                                        \
    QEROLINT_GAUGE_WITH_STATE(gauge_name, on_update<update>, areas)

}  // namespace qerolint
