// The left LOW PR. light: feed pressure at 8 PSI or less with the HP cock
// open; press to test.
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, light);
QEROLINT_GAUGE_ELEMENTS(fuel_lowpress_lh, background_image(), icon(8, 8, Initially::hidden));

bool low_pressure() { return fuel_press_left_shown <= 80 && hp_cock_left_open; }

void update() {
    lowpress_left_lit = bus_pp11_ess_powered && (low_pressure() || lowpress_left_test);
    show(graphics, light, lowpress_left_lit != 0);
}

// Latches only a light its own condition leaves dark.
int32_t press_test(const Point*, uint32_t) {
    lowpress_left_test = lowpress_left_test == 0 && !low_pressure();
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(8, 8, 20, 20, press_test), areas_close()};

}  // namespace

QEROLINT_GAUGE(fuel_lowpress_lh, on_update<update>, areas)

}  // namespace qerolint
