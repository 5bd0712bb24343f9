// The lower LEADING EDGE ANTI-ICE CONT. panel: DUCT OVER PRESS, CABIN OVER
// PRESS. and LEAD EDGE OVERHEAT lights with their TEST buttons; moves the
// leading-edge valves and models the leading-edge temperature.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

constexpr uint8_t valve_full = 100;

QEROLINT_ELEMENT_NAMES( background, duct_overpress_left_light, duct_overpress_right_light, cabin_overpress_light,
                        lead_edge_overheat_light );
QEROLINT_GAUGE_ELEMENTS(anticelead_dn, background_image(),
                        icon(28, 22, Initially::hidden), icon(180, 22, Initially::hidden),
                        icon(151, 112, Initially::hidden), icon(57, 112, Initially::hidden));

void move_lead_edge_valve(uint8_t& valve, uint8_t sw, bool airborne, bool powered) {
    if (sw == 1 && airborne && powered) {
        if (valve < valve_full) ++valve;
    } else {
        valve = valve >= 2 ? static_cast<uint8_t>(valve - 2) : 0;
    }
}

void update() {
    const bool powered = bus_pp11_ess_powered != 0;
    lead_edge_temp_shown = powered ? static_cast<float>(limited(lead_edge_temp_c, -70, 150)) : -70.0f;

    show(graphics, duct_overpress_left_light, powered && duct_overpress_test_left == 1);
    show(graphics, duct_overpress_right_light, powered && duct_overpress_test_right == 1);
    show(graphics, cabin_overpress_light, powered && cabin_overpress_test == 1);
    show(graphics, lead_edge_overheat_light, powered && lead_edge_overheat_test == 1);

    const bool airborne = read_token<0x3C>() == 0.0;
    const double total_air_temp = read_token<0x15E>() * 256;
    move_lead_edge_valve(lead_edge_valve_left, lead_edge_sw_left, airborne, powered);
    move_lead_edge_valve(lead_edge_valve_right, lead_edge_sw_right, airborne, powered);

    const bool heating = powered && (lead_edge_valve_left == valve_full || lead_edge_valve_right == valve_full) &&
                         (bleed_n2_high_left || bleed_n2_high_right);
    if (heating) {
        settle_toward(lead_edge_temp_c, 50.0, 0.005, 0.01);
    } else {
        settle_toward(lead_edge_temp_c, total_air_temp, 0.001, 0.01);
    }
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(54, 34, 33, 33, powered_test_click<duct_overpress_test_left>),
    hand_area(139, 34, 33, 33, powered_test_click<duct_overpress_test_right>),
    hand_area(145, 137, 33, 33, powered_test_click<cabin_overpress_test>),
    hand_area(51, 137, 33, 33, powered_test_click<lead_edge_overheat_test>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(anticelead_dn, on_update<update>, areas)

}  // namespace qerolint
