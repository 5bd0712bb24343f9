// The ANTICOLL and NAV LTS switches: keep the host's anticollision and
// navigation lights in step, and switch the host's lights off when PP.11
// ESSENTIAL is lost.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "air/light_toggles.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, anticoll_off, anticoll_on, nav_off, nav_on );
QEROLINT_GAUGE_ELEMENTS(navbeacon, background_image(),
                        icon(7, 62), icon(7, 83, Initially::hidden),
                        icon(53, 62), icon(53, 83, Initially::hidden));

constexpr uint32_t key_light_b_off = 0x10205;

// Without PP.11 ESSENTIAL every such host light goes off, whatever its switch.
void lights_off_without_power() {
    if (read_token<0xB>() == 1.0) send_key_event(key_light_b_off, 0);
    if (read_token<0x26B>() == 1.0) send_light_toggle(0x1034B);
    if (read_token<0x26E>() == 1.0) send_light_toggle(0x10349);
    if (read_token<0x26C>() == 1.0) send_light_toggle(0x10348);
    if (calculate("(A:Light cabin,bool)") == 1.0) send_light_toggle(0x10413);
}

void update() {
    if (bus_pp11_ess_powered) {
        keep_host_toggle<0x26B>(navlights_sw == 1, true, 0x1034B);
    } else {
        lights_off_without_power();
    }
    keep_host_toggle<0x170>(anticoll_sw == 1, bus_pp41_powered != 0, 0x102BF);
    show_position(graphics, anticoll_sw, {anticoll_off, anticoll_on});
    show_position(graphics, navlights_sw, {nav_off, nav_on});
}

constinit MouseArea areas[] = {
    areas_open(),
    area(7, 62, 32, 21, cursor_down, mouse_left, switch_click<anticoll_sw, 0>),
    area(7, 83, 32, 21, cursor_up, mouse_left, switch_click<anticoll_sw, 1>),
    area(53, 62, 32, 21, cursor_down, mouse_left, switch_click<navlights_sw, 0>),
    area(53, 83, 32, 21, cursor_up, mouse_left, switch_click<navlights_sw, 1>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(navbeacon, on_update<update>, areas)

}  // namespace qerolint
