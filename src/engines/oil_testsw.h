// What the two oil quantity test buttons share: the click starts its
// engine's test, and the button shows pressed for half a second.
#pragma once

#include <cstdint>

#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "frame/state.h"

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

#define QEROLINT_OIL_TESTSW_STATE(X)  \
    X(uint8_t, press_pending, 0)      \
    X(uint8_t, pressed, 0)            \
    X(int32_t, release_tick, 0)

// One oil quantity test button: the test flag it sets.
#define QEROLINT_OIL_TESTSW_GAUGE(gauge_name, test_running)                                  \
    namespace {                                                                              \
    QEROLINT_PRIVATE_STATE(QEROLINT_OIL_TESTSW_STATE)                                        \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, oil_testsw_element_names, background_image(),  \
                                  icon(2, 2), icon(2, 2, Initially::hidden));                \
    constexpr OilTestButton button{test_running, press_pending, pressed, release_tick};      \
    void update() {                                                                          \
        const bool shows_pressed = update_oil_test_button(button);                          \
        show(graphics, oil_testsw_released, !shows_pressed);                                 \
        show(graphics, oil_testsw_pressed, shows_pressed);                                   \
    }                                                                                        \
    int32_t QEROLINT_HOST_CALL press(const Point*, uint32_t) {                               \
        press_oil_test_button(button);                                                       \
        return 0;                                                                            \
    }                                                                                        \
    constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 28, 28, press), areas_close(), areas_end()}; \
    }                                                                                        \
    QEROLINT_GAUGE_WITH_STATE(gauge_name, on_update<update>, areas)

}  // namespace qerolint
