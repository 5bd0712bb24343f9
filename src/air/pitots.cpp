// The PITOTS HEAT switches, the STALL DET. switch and their lights: keeps the
// host's pitot heat in step and runs the stall-detector probe test.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                \
    X(uint8_t, probe_test_running, 0)   \
    X(uint32_t, probe_test_due_tick, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

constexpr double probe_test_ticks = 180.0;
constexpr uint32_t key_pitot_heat_on = 0x10218, key_pitot_heat_off = 0x10219;

QEROLINT_ELEMENT_NAMES( background,
                        left_pitot_off, left_pitot_on, stall_det_off, stall_det_on, right_pitot_off, right_pitot_on,
                        left_light_1, left_light_2, right_light_1, right_light_2, stall_det_light );
QEROLINT_GAUGE_ELEMENTS(pitots, background_image(),
                        icon(21, 26), icon(21, 47, Initially::hidden),
                        icon(87, 26), icon(87, 47, Initially::hidden),
                        icon(120, 26), icon(120, 47, Initially::hidden),
                        icon(35, 9, Initially::hidden), icon(64, 9, Initially::hidden),
                        icon(97, 9, Initially::hidden), icon(126, 9, Initially::hidden),
                        icon(64, 44, Initially::hidden));

// The probe test lights STALL DET. 180 ticks after the switch goes ON with
// PP.31 power, and holds until either goes.
bool run_probe_test() {
    const double tick = read_token<0x1>();
    if (!bus_pp31_powered || stall_det_sw == 0) {
        aoa_probe_test = 0;
        probe_test_running = 0;
        return false;
    }
    if (!probe_test_running) {
        probe_test_due_tick = truncate_to<uint32_t>(tick + probe_test_ticks);
        probe_test_running = 1;
    }
    if (probe_test_due_tick <= tick) aoa_probe_test = 1;
    return aoa_probe_test == 1;
}

void update() {
    keep_host_state<0xD>(pitot_heat_left_sw == 1, bus_pp11_ess_powered != 0, key_pitot_heat_on, key_pitot_heat_off);

    const bool heat_on = read_token<0xD>() == 1.0;
    const bool lights_enabled = read_token<0x306>() == 1.0 && read_token_int<0x11E>() != 1;
    const bool left_lit = bus_pp11_ess_powered && heat_on && lights_enabled;
    const bool right_lit = bus_pp31_powered && pitot_heat_right_sw == 1 && lights_enabled;
    show(graphics, left_light_1, left_lit);
    show(graphics, left_light_2, left_lit);
    show(graphics, right_light_1, right_lit);
    show(graphics, right_light_2, right_lit);
    show(graphics, stall_det_light, run_probe_test());

    show_position(graphics, pitot_heat_left_sw, {left_pitot_off, left_pitot_on});
    show_position(graphics, stall_det_sw, {stall_det_off, stall_det_on});
    show_position(graphics, pitot_heat_right_sw, {right_pitot_off, right_pitot_on});
}

constinit MouseArea areas[] = {
    areas_open(),
    area(21, 26, 32, 21, cursor_down, mouse_left, switch_click<pitot_heat_left_sw, 0>),
    area(21, 47, 32, 21, cursor_up, mouse_left, switch_click<pitot_heat_left_sw, 1>),
    hand_area(120, 26, 32, 21, switch_click<pitot_heat_right_sw, 0>),
    hand_area(120, 47, 32, 21, switch_click<pitot_heat_right_sw, 1>),
    hand_area(87, 26, 32, 21, switch_click<stall_det_sw, 0>),
    hand_area(87, 47, 32, 21, switch_click<stall_det_sw, 1>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(pitots, on_update<update>, areas)

}  // namespace qerolint
