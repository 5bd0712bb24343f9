// The left fuel-pressure light of the warning panel, on the master warning.
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_state.h"
#include "warnings/warning_light.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(light);
QEROLINT_GAUGE_ELEMENTS(warn_lhfuelpress, background_image(Initially::hidden));

void update() {
    // The model pressure, not the gauge's: the light does not wait for the
    // needle's supply.
    const bool condition =
        bus_pp11_ess_powered && ((hp_cock_left_open && fuel_press_left < 50) || lowpress_left_test);
    if (condition) raise_alarm(alarms::lh_fuel_press);
    show(graphics, light, condition);
    if (!condition && !lowpress_left_test) clear_alarm(alarms::lh_fuel_press);
}

}  // namespace

QEROLINT_GAUGE(warn_lhfuelpress, on_update<update>, no_mouse_areas)

}  // namespace qerolint
