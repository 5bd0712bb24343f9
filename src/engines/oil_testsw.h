// What the two oil quantity test buttons share: the click starts its
// engine's test, and the button shows pressed for half a second.
#pragma once

#include <cstdint>

#include "frame/gauge.h"

namespace qerolint {

struct OilTestButton {
    uint8_t& test_running;
    uint8_t& press_pending;   // clicked, the timer not yet taken
    uint8_t& pressed;         // the pressed image's timer running
    int32_t& release_tick;
};

QEROLINT_ELEMENT_NAMES_AS(oil_testsw_element_names,
    oil_testsw_background,
    oil_testsw_released,
    oil_testsw_pressed,
);

// One update; returns whether the button shows pressed.
bool update_oil_test_button(const OilTestButton& button);

void press_oil_test_button(const OilTestButton& button);

}  // namespace qerolint
