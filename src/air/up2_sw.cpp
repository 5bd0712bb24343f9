// The OFF/ON light switch and the INST PANELS LIGHTS switch: the latter keeps
// the host's panel lights in step while AC 26 V or PP.11 ESSENTIAL is
// powered.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, lights_lever_up, lights_lever_down, panel_lever_up, panel_lever_centre );
QEROLINT_GAUGE_ELEMENTS(up2_sw, background_image(),
                        icon(102, 7), icon(102, 28, Initially::hidden),
                        icon(147, 2), icon(147, 23, Initially::hidden));

void update() {
    keep_host_state<0xA>(panel_lights_sw == 1, ac26_bus_powered || bus_pp11_ess_powered, 0x10208, 0x10209);
    show_position(graphics, up2_lights_sw, {lights_lever_up, lights_lever_down});
    show_position(graphics, panel_lights_sw, {panel_lever_up, panel_lever_centre});
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(92, 7, 32, 21, switch_click<up2_lights_sw, 0>),
    hand_area(92, 28, 32, 21, switch_click<up2_lights_sw, 1>),
    area(137, 2, 32, 21, cursor_down, mouse_left, switch_click<panel_lights_sw, 0>),
    area(137, 23, 32, 21, cursor_up, mouse_left, switch_click<panel_lights_sw, 1>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(up2_sw, on_update<update>, areas)

}  // namespace qerolint
