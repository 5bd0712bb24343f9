// The engine-1 oil quantity test button.
#include "engines/engines_state.h"
#include "engines/oil_testsw.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                  \
    X(uint8_t, press_pending, 0)          \
    X(uint8_t, pressed, 0)                \
    X(int32_t, release_tick, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(oil_testsw_left, oil_testsw_element_names, background_image(),
                              icon(2, 2), icon(2, 2, Initially::hidden));

constexpr OilTestButton button{oil_qty_test_left, press_pending, pressed, release_tick};

void update() {
    const bool shows_pressed = update_oil_test_button(button);
    show(graphics, oil_testsw_released, !shows_pressed);
    show(graphics, oil_testsw_pressed, shows_pressed);
}

int32_t press(const Point*, uint32_t) {
    press_oil_test_button(button);
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 28, 28, press), areas_close()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(oil_testsw_left, on_update<update>, areas)

}  // namespace qerolint
