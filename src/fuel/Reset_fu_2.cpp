// The RESET button of engine 2's fuel-used counter. Its request lives for
// one frame: fffu_2 must be updated before this button to see it.
#include "frame/gauge.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(PushButton, button, {})
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, pressed);
QEROLINT_GAUGE_ELEMENTS(Reset_fu_2, background_image(), icon(0, 0, Initially::hidden));

void update() {
    show(graphics, pressed, update_push_button(button));
    // Every frame, not only the first of a press: a press held past its
    // release would otherwise leave a request that zeroes the counter for good.
    fuel_used_reset_right = 0;
}

// Repeated while held.
int32_t press(const Point*, uint32_t) {
    fuel_used_reset_right = 1;
    button.pressed = 1;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    area(0, 0, 28, 32, cursor_hand, mouse_left_repeat, press),
    areas_close(),
};

}  // namespace

static_assert(gauge_index::fffu_2 < gauge_index::Reset_fu_2, "the counter must see the request first");

QEROLINT_GAUGE_WITH_STATE(Reset_fu_2, on_update<update>, areas)

}  // namespace qerolint
