// The hydraulic warning lights: pump OVERHEAT (test only: no overheat is
// simulated) and LOW LEVEL for the green and blue reservoirs.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, overheat1_light, overheat2_light, green_low_level_light, blue_low_level_light);
QEROLINT_GAUGE_ELEMENTS(hydrau_warnlights, background_image(),
                        icon(8, 8, Initially::hidden), icon(52, 8, Initially::hidden),
                        icon(100, 8, Initially::hidden), icon(146, 8, Initially::hidden));

// A LOW LEVEL light below 20 units of fluid, or while tested.
uint8_t low_level(uint16_t level, uint8_t test) { return level < 20 || test != 0; }

void update() {
    const bool powered = bus_pp11_ess_powered != 0;
    hyd_green_low_level_warn = powered && low_level(hyd_green_level, hyd_green_lowlvl_test);
    hyd_blue_low_level_warn = powered && low_level(hyd_blue_level, hyd_blue_lowlvl_test);
    show(graphics, green_low_level_light, hyd_green_low_level_warn);
    show(graphics, blue_low_level_light, hyd_blue_low_level_warn);
    show(graphics, overheat1_light, powered && hyd_overheat1_test == 1);
    show(graphics, overheat2_light, powered && hyd_overheat2_test == 1);
}

// Each TEST button toggles its latch; an acknowledged test (2) also ends.
template <auto& Latch>
int32_t QEROLINT_HOST_CALL toggle_test(const Point*, uint32_t) {
    Latch = Latch != 0 ? 0 : 1;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(8, 32, 36, 16, toggle_test<hyd_overheat1_test>),
    hand_area(52, 32, 36, 16, toggle_test<hyd_overheat2_test>),
    hand_area(100, 32, 40, 16, toggle_test<hyd_green_lowlvl_test>),
    hand_area(146, 32, 40, 16, toggle_test<hyd_blue_lowlvl_test>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(hydrau_warnlights, on_update<update>, areas)

}  // namespace qerolint
