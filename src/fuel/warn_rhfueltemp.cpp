// The right fuel-temperature light of the warning panel: fuel below 3 C or
// above 53 C, or a heater-panel light test, on the master warning.
#include "frame/gauge.h"
#include "fuel/fuel_state.h"
#include "fuel/fuel_temp_warning.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(light);
QEROLINT_GAUGE_ELEMENTS(warn_rhfueltemp, background_image(Initially::hidden));

constexpr FuelTempWarning warning{alarms::rh_fuel_temp, fueltemp_warn_right, lowtemp_right_test,
                                  hightemp_right_test, fuel_temp_right_c};

void update() { show(graphics, light, update_fuel_temp_warning(warning)); }

}  // namespace

void acknowledge_rh_fuel_temp() { acknowledge_fuel_temp_warning(warning); }

QEROLINT_GAUGE(warn_rhfueltemp, on_update<update>, no_mouse_areas)

}  // namespace qerolint
