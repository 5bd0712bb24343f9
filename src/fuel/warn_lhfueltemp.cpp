// The left fuel-temperature light of the warning panel: fuel below 3 C or
// above 53 C, or a heater-panel light test, on the master warning.
#include "frame/gauge.h"
#include "fuel/fuel_state.h"
#include "fuel/fuel_temp_warning.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(light);
QEROLINT_GAUGE_ELEMENTS(warn_lhfueltemp, background_image(Initially::hidden));

constexpr FuelTempWarning warning{alarms::lh_fuel_temp, fueltemp_warn_left, lowtemp_left_test,
                                  hightemp_left_test, fuel_temp_left_c};

void update() {
    show(graphics, light, update_fuel_temp_warning(warning));
    // Both lights share alarm number 4: the master warning is freed once
    // neither slot waits to be announced.
    if (alarm_lh_fuel_temp != alarm_raised && alarm_rh_fuel_temp != alarm_raised) {
        release_announcement(alarms::lh_fuel_temp.number);
    }
}

int32_t QEROLINT_HOST_CALL acknowledge(const Point*, uint32_t) {
    acknowledge_fuel_temp_warning(warning);
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 82, 35, acknowledge), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE(warn_lhfueltemp, on_update<update>, areas)

}  // namespace qerolint
