// The AC voltmeter selector with the 26V TRANSF. SELECT switch: chooses what
// the AC voltmeter shows.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, transf_switch_syst1, transf_switch_syst2, selector_knob );

// Six positions, 30 degrees apart, from OFF to 26V TRANSF.
constexpr DialMark knob_angles[] = {{ac_volts_off, -75.0}, {ac_volts_26v_transf, 75.0}};

QEROLINT_GAUGE_ELEMENTS(elec_ac_sw, background_image(),
                        icon(17, 105),                       // over the SYST.1 area
                        icon(62, 105, Initially::hidden),    // over the SYST.2 area
                        needle(62, 45, needle_at<ac_volt_sel>, knob_angles));

uint8_t ac_voltage() {
    switch (ac_volt_sel) {
        case ac_volts_1_ph_a:
        case ac_volts_1_ph_c:
        case ac_volts_2_ph_a:
        case ac_volts_2_ph_c: return ac115_bus_powered ? 115 : 0;
        case ac_volts_26v_transf: return ac26_bus_powered ? 26 : 0;
        default: return 0;
    }
}

void update() {
    volt_ac_v = ac_voltage();
    show(graphics, transf_switch_syst1, ac26_transf_sel == transf_syst1);
    show(graphics, transf_switch_syst2, ac26_transf_sel != transf_syst1);
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(17, 105, 45, 37, switch_click<ac26_transf_sel, transf_syst1>),
    hand_area(62, 105, 45, 37, switch_click<ac26_transf_sel, transf_syst2>),
    area(11, 5, 51, 81, cursor_down, mouse_left, step_down<ac_volt_sel, ac_volts_off>),
    area(62, 5, 51, 81, cursor_up, mouse_left, step_up<ac_volt_sel, ac_volts_26v_transf>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(elec_ac_sw, on_update<update>, areas)

}  // namespace qerolint
