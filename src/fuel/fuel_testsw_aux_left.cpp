// The TEST button of the left aux quantity gauge: sweeps the needle to
// full scale and back.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(PushButton, button, {})
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, pressed);
QEROLINT_GAUGE_ELEMENTS(fuel_testsw_aux_left, background_image(), icon(0, 0, Initially::hidden));

void update() {
    if (ac26_bus_powered) show(graphics, pressed, update_push_button(button));
}

int32_t press(const Point*, uint32_t) {
    qty_test_aux_left = 1;
    button.pressed = 1;
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 28, 32, press), areas_close()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(fuel_testsw_aux_left, on_update<update>, areas)

}  // namespace qerolint
