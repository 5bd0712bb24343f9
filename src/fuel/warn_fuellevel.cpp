// The fuel-level light of the warning panel: a LOW LEVEL light lit on either
// side, on the master warning; a click acknowledges it.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_state.h"
#include "warnings/warning_light.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(light);
QEROLINT_GAUGE_ELEMENTS(warn_fuellevel, background_image(Initially::hidden));

void update() {
    if (lowlvl_left_lit || lowlvl_right_lit) {
        if (fuellevel_warn != light_acknowledged) fuellevel_warn = light_lit;
        // An acknowledged light calls the master warning no more.
        if (fuellevel_warn == light_lit) raise_alarm(alarms::fuel_level);
    } else {
        fuellevel_warn = light_dark;
    }
    if (fuellevel_warn != light_lit) clear_alarm(alarms::fuel_level);
    show(graphics, light, fuellevel_warn == light_lit && bus_norm_batt_powered);
}

int32_t QEROLINT_HOST_CALL acknowledge(const Point*, uint32_t) {
    acknowledge_warning(alarms::fuel_level, fuellevel_warn);
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 82, 35, acknowledge), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE(warn_fuellevel, on_update<update>, areas)

}  // namespace qerolint
