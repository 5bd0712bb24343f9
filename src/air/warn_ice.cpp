// The ICE warning light on the master warning.
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "warnings/warning_light.h"

namespace qerolint {
namespace {

// The whole gauge is the light.
QEROLINT_ELEMENT_NAMES( light );
QEROLINT_GAUGE_ELEMENTS(warn_ice, background_image(Initially::hidden));

void update() {
    const bool active = ice_detected == 1 && bus_pp31_powered;
    show(graphics, light, update_warning_light(alarms::ice, active, bus_pp31_powered != 0));
}

}  // namespace

QEROLINT_GAUGE(warn_ice, on_update<update>, no_mouse_areas)

}  // namespace qerolint
