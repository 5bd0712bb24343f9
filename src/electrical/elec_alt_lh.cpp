// The left alternator panel: its switch, its OVERHEAT and TRIPPED lamps with
// their TEST buttons; puts the left alternator on line.
#include "electrical/alternator.h"
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(elec_alt_lh, alternator_element_names, background_image(),
                        icon(98, 21),                          // over the ON area
                        icon(98, 62, Initially::hidden),       // over the OFF RESET area
                        icon(39, 170, Initially::hidden),      // over its TEST button
                        icon(101, 170, Initially::hidden));    // over its TEST button

constexpr Alternator left_alternator{alt_lh_sw, alt_lh_test_overheat, alt_lh_test_tripped, alt_lh_online,
                                     hp_cock_left_open, read_token<0x271>};

void update() { update_alternator_panel(graphics, left_alternator); }

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(98, 21, 35, 41, switch_click<alt_lh_sw, alt_switch_on>),
    area(98, 62, 35, 41, cursor_down, mouse_left, switch_click<alt_lh_sw, alt_switch_off_reset>),
    hand_area(39, 170, 30, 30, lamp_test<alt_lh_test_overheat>),
    hand_area(101, 170, 30, 30, lamp_test<alt_lh_test_tripped>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(elec_alt_lh, on_update<update>, areas)

}  // namespace qerolint
