// The cabin-altitude light of the warning panel.
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "warnings/warning_light.h"

namespace qerolint {
namespace {

// The light is the background and its lit picture together.
QEROLINT_ELEMENT_NAMES( light_background, light );
QEROLINT_GAUGE_ELEMENTS(warn_cabinexcalt, background_image(Initially::hidden), icon(0, 0, Initially::hidden));

void update() {
    const bool lit = bus_pp11_ess_powered && cabin_excess_alt;
    if (!cabin_excess_alt) release_announcement(alarms::cabin_alt.number);
    show(graphics, light_background, lit);
    show(graphics, light, lit);
}

}  // namespace

QEROLINT_GAUGE(warn_cabinexcalt, on_update<update>, no_mouse_areas)

}  // namespace qerolint
