// The ELEC warning light: the electrical fault flag on the master warning.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "warnings/warning_light.h"
#include "warnings/warnings_state.h"

namespace qerolint {
namespace {

// The light is the background and its lit picture together.
QEROLINT_ELEMENT_NAMES( light_background, light );
QEROLINT_GAUGE_ELEMENTS(warn_elec, background_image(Initially::hidden), icon(0, 0, Initially::hidden));

void update() {
    const bool fault = elec_fault != 0;
    const bool lit = update_warning_light(alarms::elec, fault, bus_norm_batt_powered != 0);
    // Once the fault is gone the master warning is freed even from an ELEC
    // announcement whose slot was not left announced.
    if (!fault) release_announcement(alarms::elec.number);
    show(graphics, light_background, lit);
    show(graphics, light, lit);
}

}  // namespace

QEROLINT_GAUGE(warn_elec, on_update<update>, no_mouse_areas)

}  // namespace qerolint
