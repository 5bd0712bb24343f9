#include "fuel/fuel_temp_warning.h"

#include "electrical/electrical_state.h"

namespace qerolint {

bool update_fuel_temp_warning(const FuelTempWarning& w) {
    const bool testing = w.low_test == light_lit || w.high_test == light_lit;
    const bool out_of_range = w.temperature_c < 3.0f || w.temperature_c > 53.0f;
    if ((testing || out_of_range) && bus_pp11_ess_powered) {
        if (w.warning != light_acknowledged) w.warning = light_lit;
        // Only a light that is lit and not acknowledged calls the master
        // warning: an acknowledged one would gong every other frame.
        if (w.warning == light_lit || testing) raise_alarm(w.alarm);
    } else {
        w.warning = light_dark;
    }
    if (w.alarm.slot == alarm_announced && w.warning != light_lit && !testing) w.alarm.slot = alarm_quiet;
    return (w.warning == light_lit || testing) && bus_norm_batt_powered;
}

void acknowledge_fuel_temp_warning(const FuelTempWarning& w) {
    acknowledge_warning(w.alarm, w.warning, w.low_test, w.high_test);
}

}  // namespace qerolint
