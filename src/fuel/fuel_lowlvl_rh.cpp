// The right LOW LEVEL light: 160 kg or less in the main tank; press to test.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, light);
QEROLINT_GAUGE_ELEMENTS(fuel_lowlvl_rh, background_image(), icon(8, 8, Initially::hidden));

void update() {
    lowlvl_right_lit = bus_pp11_ess_powered && (fuel_main_right_kg <= 160.0 || lowlvl_right_test);
    show(graphics, light, lowlvl_right_lit != 0);
}

int32_t press_test(const Point*, uint32_t) {
    lowlvl_right_test = lowlvl_right_test == 0 && fuel_main_right_kg > 160.0;
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(8, 8, 20, 20, press_test), areas_close()};

}  // namespace

QEROLINT_GAUGE(fuel_lowlvl_rh, on_update<update>, areas)

}  // namespace qerolint
