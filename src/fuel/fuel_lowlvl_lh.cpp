// The left LOW LEVEL light: 160 kg or less in the main tank; press to test.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, light);
QEROLINT_GAUGE_ELEMENTS(fuel_lowlvl_lh, background_image(), icon(8, 8, Initially::hidden));

void update() {
    lowlvl_left_lit = bus_pp11_ess_powered && (fuel_main_left_kg <= 160.0 || lowlvl_left_test);
    show(graphics, light, lowlvl_left_lit != 0);
}

int32_t press_test(const Point*, uint32_t) {
    lowlvl_left_test = lowlvl_left_test == 0 && fuel_main_left_kg > 160.0;
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(8, 8, 20, 20, press_test), areas_close()};

}  // namespace

QEROLINT_GAUGE(fuel_lowlvl_lh, on_update<update>, areas)

}  // namespace qerolint
