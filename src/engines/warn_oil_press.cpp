#include "engines/warn_oil_press.h"

#include "electrical/electrical_state.h"

namespace qerolint {

// Below this the pressure is low, in the oil dial's units.
constexpr double low_oil_pressure = 3000.0;

bool update_oil_pressure_warning(const OilPressureWarning& warning) {
    const bool low = warning.hp_cock_open == 1 && !(warning.read_oil_pressure() * 1.1 >= low_oil_pressure);
    return update_warning_light(warning.alarm, warning.light, low, bus_norm_batt_powered == 1);
}

}  // namespace qerolint
