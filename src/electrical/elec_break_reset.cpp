// The MAIN CIRCUIT BREAKER panel: the two TRIPPED lights with their TEST
// buttons and the spring-loaded RESET lever.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, lever_left, lever_centre, lever_right, lh_tripped_light, rh_tripped_light );

QEROLINT_GAUGE_ELEMENTS(elec_break_reset, background_image(),
                        icon(73, 6, Initially::hidden),    // over the left area
                        icon(96, 6),
                        icon(118, 6, Initially::hidden),   // over the right area
                        icon(3, 18, Initially::hidden),    // under the LH TEST button
                        icon(206, 18, Initially::hidden)); // under the RH TEST button

// One side's TRIPPED light. A trip lights it and holds it (the memory) until
// the RESET lever goes to its side; only the trip, not the TEST, is a fault.
// Returns whether it shows.
bool update_tripped_light(uint8_t test, uint8_t generator_tripped, uint8_t& held) {
    if (!bus_pp11_ess_powered) return false;
    if (test) return true;
    if (generator_tripped == dcgen_trip_tripped) {
        elec_fault = 1;
        held = brk_tripped_held;
        return true;
    }
    return held == brk_tripped_held;
}

void reset_side(uint8_t& test, uint8_t& held) {
    test = 0;
    held = 0;
    elec_fault = 0;
}

void update() {
    spring_back(brk_reset_lever);
    if (brk_reset_lever < 0) reset_side(brk_lh_tripped_test, brk_lh_tripped_mem);
    if (brk_reset_lever > 0) reset_side(brk_rh_tripped_test, brk_rh_tripped_mem);

    show(graphics, lh_tripped_light, update_tripped_light(brk_lh_tripped_test, dcgen_lh_tripped, brk_lh_tripped_mem));
    show(graphics, rh_tripped_light, update_tripped_light(brk_rh_tripped_test, dcgen_rh_tripped, brk_rh_tripped_mem));
    show(graphics, lever_left, brk_reset_lever < 0);
    show(graphics, lever_centre, brk_reset_lever == 0);
    show(graphics, lever_right, brk_reset_lever > 0);
}

template <int Side>
int32_t QEROLINT_HOST_CALL push_reset_lever(const Point*, uint32_t) {
    push_spring_lever(brk_reset_lever, Side);
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    area(73, 6, 45, 45, cursor_hand, mouse_left_repeat, push_reset_lever<-1>),
    area(118, 6, 45, 45, cursor_hand, mouse_left_repeat, push_reset_lever<+1>),
    hand_area(3, 18, 30, 30, lamp_test<brk_lh_tripped_test>),
    hand_area(206, 18, 30, 30, lamp_test<brk_rh_tripped_test>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(elec_break_reset, on_update<update>, areas)

}  // namespace qerolint
