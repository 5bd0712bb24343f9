// The middle LEADING EDGE ANTI-ICE CONT. panel: the two valve switches,
// L.H. and R.H. OVERHEAT lights with their TEST buttons, the valve flow
// indicators and the leading-edge temperature dial; keeps the host's
// structural de-ice in step.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "air/light_toggles.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

constexpr uint8_t valve_full = 100;
constexpr uint32_t key_structural_deice_toggle = 0x10321;

constexpr DialMark lead_edge_scale[] = {{-70, -135}, {-50, -110}, {0, -50}, {50, 10}, {100, 70}, {150, 130}};

QEROLINT_ELEMENT_NAMES( background, overheat_left_light, overheat_right_light,
                        left_close, left_open, right_close, right_open,
                        left_in_line, left_blank, right_in_line, right_blank, lead_edge_needle );
QEROLINT_GAUGE_ELEMENTS(anticelead_mid, background_image(),
                        icon(71, 12, Initially::hidden), icon(136, 12, Initially::hidden),
                        icon(15, 74), icon(15, 103, Initially::hidden),
                        icon(163, 74), icon(163, 103, Initially::hidden),
                        icon(70, 80, Initially::hidden), icon(70, 80, Initially::hidden),
                        icon(130, 80, Initially::hidden), icon(130, 80, Initially::hidden),
                        needle(110, 140, (clamped_needle<lead_edge_temp_shown, -70, 150>), lead_edge_scale));

void update() {
    const bool powered = bus_pp11_ess_powered != 0;
    show(graphics, overheat_left_light, powered && duct_overheat_test_left == 1);
    show(graphics, overheat_right_light, powered && duct_overheat_test_right == 1);

    const bool left_full = lead_edge_valve_left == valve_full;
    const bool right_full = lead_edge_valve_right == valve_full;
    show(graphics, left_in_line, powered && left_full);
    show(graphics, left_blank, powered && !left_full);
    show(graphics, right_in_line, powered && right_full);
    show(graphics, right_blank, powered && !right_full);

    const double host_deice = read_token<0x389>();
    const bool wanted = (left_full || right_full) && powered;
    if (wanted ? host_deice == 0.0 : host_deice > 0.0) send_light_toggle(key_structural_deice_toggle);

    show_position(graphics, lead_edge_sw_left, {left_close, left_open});
    show_position(graphics, lead_edge_sw_right, {right_close, right_open});
}

constinit MouseArea areas[] = {
    areas_open(),
    area(15, 74, 50, 29, cursor_down, mouse_left, switch_click<lead_edge_sw_left, 0>),
    area(15, 103, 50, 29, cursor_up, mouse_left, switch_click<lead_edge_sw_left, 1>),
    area(163, 74, 50, 29, cursor_down, mouse_left, switch_click<lead_edge_sw_right, 0>),
    area(163, 103, 50, 29, cursor_up, mouse_left, switch_click<lead_edge_sw_right, 1>),
    hand_area(22, 3, 33, 33, powered_test_click<duct_overheat_test_left>),
    hand_area(172, 3, 33, 33, powered_test_click<duct_overheat_test_right>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(anticelead_mid, on_update<update>, areas)

}  // namespace qerolint
