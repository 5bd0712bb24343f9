// The TADG switch and its warning light: the inverter that feeds the gyro
// instruments.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, switch_off, switch_on, tadg_off_light, overlay );

QEROLINT_GAUGE_ELEMENTS(tadg_sw, background_image(),
                        icon(0, 0, Initially::hidden),    // over the off area
                        icon(50, 0),                      // over the on area
                        icon(34, 82, Initially::hidden),
                        icon(0, 0));

void update() {
    tadg_on = tadg_sw_pos == tadg_switch_on && (bus_pp11_ess_powered || ac115_bus_powered);
    if (tadg_on) {
        const double gyro = read_token<0x55>();
        if (gyro >= 50.0 || gyro <= -50.0) send_key_event(0x10020, 0);
    }

    show_position(graphics, tadg_sw_pos, {switch_off, switch_on});
    show(graphics, tadg_off_light, !tadg_on && bus_pp11_ess_powered);
}

// Switching on lifts the switch out of its gate: the metal catch sounds too.
int32_t QEROLINT_HOST_CALL switch_to_on(const Point*, uint32_t) {
    if (tadg_sw_pos == tadg_switch_on) return 0;
    sound_play(snd_click, 0);
    sound_play(snd_cachemetal, 0);
    tadg_sw_pos = tadg_switch_on;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 48, 77, switch_click<tadg_sw_pos, tadg_switch_off>),
    hand_area(50, 0, 48, 77, switch_to_on),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(tadg_sw, on_update<update>, areas)

}  // namespace qerolint
