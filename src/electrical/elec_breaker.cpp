// The DC GENERATORS panel: each generator's guarded switch and OVERHEAT
// light with its TEST button. Turning a tripped generator off acknowledges
// the trip.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(
    background,
    lh_guard_closed,
    rh_guard_closed,
    lh_guard_open,
    rh_guard_open,
    lh_switch_up,
    rh_switch_up,
    lh_switch_down,
    rh_switch_down,
    lh_overheat_light,
    rh_overheat_light,
);

QEROLINT_GAUGE_ELEMENTS(elec_breaker, background_image(),
                        icon(37, 3), icon(161, 3),
                        icon(37, 3, Initially::hidden), icon(161, 3, Initially::hidden),
                        icon(37, 3, Initially::hidden), icon(161, 3, Initially::hidden),
                        icon(37, 48, Initially::hidden), icon(161, 48, Initially::hidden),
                        icon(47, 135, Initially::hidden),   // under the LH TEST button
                        icon(173, 135, Initially::hidden)); // under the RH TEST button

struct GeneratorSide {
    uint8_t& sw;
    uint8_t& guard_open;
    uint8_t& tripped;
    uint8_t& test_overheat;
    GuardedSwitchPictures pictures;
    std::size_t overheat_light;
};

constinit GeneratorSide lh{dcgen_lh_sw, dcgen_lh_guard_open, dcgen_lh_tripped, dcgen_lh_test_overheat,
                           {lh_guard_closed, lh_guard_open, lh_switch_up, lh_switch_down}, lh_overheat_light};
constinit GeneratorSide rh{dcgen_rh_sw, dcgen_rh_guard_open, dcgen_rh_tripped, dcgen_rh_test_overheat,
                           {rh_guard_closed, rh_guard_open, rh_switch_up, rh_switch_down}, rh_overheat_light};

// Switching off is the crew's answer to a trip, and a reset action of the
// panel: it clears the OVERHEAT test and the fault flag.
void update_side(const GeneratorSide& side) {
    const bool on = side.sw == dcgen_switch_on;
    show_guarded_switch(graphics, side.pictures, side.guard_open != guard_closed, on);
    if (!on) {
        if (side.tripped == dcgen_trip_tripped) side.tripped = dcgen_trip_acknowledged;
        side.test_overheat = 0;
        elec_fault = 0;
    }

    const bool overheat = bus_pp11_ess_powered && (side.test_overheat || side.tripped == dcgen_trip_tripped);
    if (overheat) elec_fault = 1;
    show(graphics, side.overheat_light, overheat);
}

void update() {
    update_side(lh);
    update_side(rh);
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(37, 3, 50, 45, guarded_switch_click<dcgen_lh_guard_open, dcgen_lh_sw, dcgen_switch_on, dcgen_switch_on>),
    area(37, 48, 50, 45, cursor_down, mouse_left,
         guarded_switch_click<dcgen_lh_guard_open, dcgen_lh_sw, dcgen_switch_off, dcgen_switch_on>),
    hand_area(161, 3, 50, 45,
              guarded_switch_click<dcgen_rh_guard_open, dcgen_rh_sw, dcgen_switch_on, dcgen_switch_on>),
    area(161, 48, 50, 45, cursor_down, mouse_left,
         guarded_switch_click<dcgen_rh_guard_open, dcgen_rh_sw, dcgen_switch_off, dcgen_switch_on>),
    hand_area(47, 135, 30, 30, lamp_test<dcgen_lh_test_overheat>),
    hand_area(173, 135, 30, 30, lamp_test<dcgen_rh_test_overheat>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(elec_breaker, on_update<update>, areas)

}  // namespace qerolint
