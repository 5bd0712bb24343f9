// What the two oil quantity indicators share: the needle and the test that
// sweeps it to full scale and back.
#pragma once

#include <cstdint>

#include "engines/engine_gauges.h"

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

}  // namespace qerolint
