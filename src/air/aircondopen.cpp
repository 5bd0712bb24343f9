// The lamp that warns of air conditioning bled at high power on the ground.
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, lamp );
QEROLINT_GAUGE_ELEMENTS(aircondopen, background_image(), icon(0, 0, Initially::hidden));

void update() {
    const bool high_power = read_token<0x22E>() >= 0.75 || read_token<0x238>() >= 0.75;
    const bool bleeding = bleed_valve_left_pos + bleed_valve_right_pos > 255;
    const bool lit = high_power && bleeding && read_token<0x3C>() == 1.0 && bus_pp11_ess_powered;
    show(graphics, lamp, lit);
}

}  // namespace

QEROLINT_GAUGE(aircondopen, on_update<update>, no_mouse_areas)

}  // namespace qerolint
