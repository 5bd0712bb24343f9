// The two WINDSHIELD HEAT levers and the WING FLOOD switch, which keeps the
// host's wing light in step while PP.31 is powered.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

enum : uint8_t { heat_off = 0, heat_warm_up = 1, heat_full = 2 };

QEROLINT_ELEMENT_NAMES( background,
                        lh_off, lh_warm_up, lh_full_heat, rh_off, rh_warm_up, rh_full_heat,
                        flood_off, flood_on );
QEROLINT_GAUGE_ELEMENTS(winheatflood, background_image(),
                        icon(5, 16), icon(5, 0, Initially::hidden), icon(5, 32, Initially::hidden),
                        icon(38, 16), icon(38, 0, Initially::hidden), icon(38, 32, Initially::hidden),
                        icon(89, 4), icon(89, 25, Initially::hidden));

void update() {
    keep_host_toggle<0x26D>(wing_flood_sw == 1, bus_pp31_powered != 0, 0x1034A);
    // Both levers stand where the one selector stands.
    show_position(graphics, windshield_heat_sw, {lh_off, lh_warm_up, lh_full_heat});
    show_position(graphics, windshield_heat_sw, {rh_off, rh_warm_up, rh_full_heat});
    show_position(graphics, wing_flood_sw, {flood_off, flood_on});
}

constinit MouseArea areas[] = {
    areas_open(),
    area(89, 4, 32, 21, cursor_down, mouse_left, switch_click<wing_flood_sw, 0>),
    area(89, 25, 32, 21, cursor_up, mouse_left, switch_click<wing_flood_sw, 1>),
    area(5, 0, 32, 16, cursor_up, mouse_left, switch_click<windshield_heat_sw, heat_warm_up>),
    area(38, 0, 32, 16, cursor_up, mouse_left, switch_click<windshield_heat_sw, heat_warm_up>),
    area(5, 16, 32, 16, cursor_down, mouse_left, switch_click<windshield_heat_sw, heat_off>),
    area(38, 16, 32, 16, cursor_down, mouse_left, switch_click<windshield_heat_sw, heat_off>),
    area(5, 32, 32, 16, cursor_up, mouse_left, switch_click<windshield_heat_sw, heat_full>),
    area(38, 32, 32, 16, cursor_up, mouse_left, switch_click<windshield_heat_sw, heat_full>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(winheatflood, on_update<update>, areas)

}  // namespace qerolint
