// The panel lighting switch. It only selects switching on or off; the night
// gauges carry the level on.
#include "frame/panel_lighting.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, left_off, left_on, right_off, right_on);
QEROLINT_GAUGE_ELEMENTS(sw_uplight, background_image(), icon(38, 81), icon(38, 81, Initially::hidden), icon(138, 81),
                        icon(138, 81, Initially::hidden));

void update() {
    // Switching off (levels 1 and 2) leaves the switch as it was drawn.
    if (panel_light_level == panel_lights_off || panel_light_level >= panel_lights_on) {
        const bool on = panel_light_level >= panel_lights_on;
        show(graphics, left_off, !on);
        show(graphics, right_off, !on);
        show(graphics, left_on, on);
        show(graphics, right_on, on);
    }
}

int32_t QEROLINT_HOST_CALL press(const Point*, uint32_t) {
    panel_light_level = panel_light_level == panel_lights_off ? panel_lights_on : panel_lights_switching_off;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(38, 81, 48, 46, press),
    hand_area(138, 81, 48, 46, press),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(sw_uplight, on_update<update>, areas)

}  // namespace qerolint
