// The TAXI LIGHTS switch (both levers): keeps the host's taxi light in step
// while PP.31 is powered.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, levers_off, levers_on );
QEROLINT_GAUGE_ELEMENTS(taxilights, background_image(), icon(6, 76), icon(6, 97, Initially::hidden));

void update() {
    keep_host_toggle<0x171>(taxilights_sw == 1, bus_pp31_powered != 0, 0x102C0);
    show_position(graphics, taxilights_sw, {levers_off, levers_on});
}

constinit MouseArea areas[] = {
    areas_open(),
    area(6, 76, 68, 21, cursor_down, mouse_left, switch_click<taxilights_sw, 0>),
    area(6, 97, 68, 21, cursor_up, mouse_left, switch_click<taxilights_sw, 1>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(taxilights, on_update<update>, areas)

}  // namespace qerolint
