// The right alternator panel: its switch, its OVERHEAT and TRIPPED lamps with
// their TEST buttons; puts the right alternator on line.
#include "electrical/alternator.h"
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(elec_alt_rh, alternator_element_names, background_image(),
                        icon(37, 21),                          // over the ON area
                        icon(37, 62, Initially::hidden),       // over the OFF RESET area
                        icon(39, 170, Initially::hidden),      // over its TEST button
                        icon(100, 170, Initially::hidden));    // over its TEST button

constexpr Alternator right_alternator{alt_rh_sw, alt_rh_test_overheat, alt_rh_test_tripped, alt_rh_online,
                                      hp_cock_right_open, read_token<0x284>};

void update() { update_alternator_panel(graphics, right_alternator); }

constinit MouseArea areas[] = {
    areas_open(),
    area(37, 21, 35, 41, cursor_up, mouse_left, switch_click<alt_rh_sw, alt_switch_on>),
    area(37, 62, 35, 41, cursor_down, mouse_left, switch_click<alt_rh_sw, alt_switch_off_reset>),
    hand_area(39, 170, 30, 30, lamp_test<alt_rh_test_overheat>),
    hand_area(100, 170, 30, 30, lamp_test<alt_rh_test_tripped>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(elec_alt_rh, on_update<update>, areas)

}  // namespace qerolint
