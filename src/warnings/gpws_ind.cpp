// The GPWS PULL UP and G/S lamps. A click on them also shows or hides the
// markers over the panel-window click areas.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "warnings/warnings_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, pull_up_lamp, glideslope_lamp);
QEROLINT_GAUGE_ELEMENTS(gpws_ind, background_image(), icon(2, 2, Initially::hidden),
                        icon(29, 2, Initially::hidden));

constexpr int16_t glideslope_code = 50;

void update() {
    const bool powered = bus_pp11_ess_powered != 0;
    show(graphics, pull_up_lamp, powered && gpws_alert_code != 0 && gpws_alert_code != glideslope_code);
    show(graphics, glideslope_lamp, powered && gpws_alert_code == glideslope_code);
}

int32_t QEROLINT_HOST_CALL toggle_click_areas(const Point*, uint32_t) {
    click_areas_visible = click_areas_visible ? 0 : 1;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("GPWS / displays windows click areas"),
    hand_area(0, 0, 56, 30, toggle_click_areas),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(gpws_ind, on_update<update>, areas)

}  // namespace qerolint
