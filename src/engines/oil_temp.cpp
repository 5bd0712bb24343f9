#include "engines/oil_temp.h"

#include "electrical/electrical_state.h"

namespace qerolint {

constexpr double oil_temp_low = -100.0;
constexpr double oil_temp_high = 200.0;

// Fed by the stand-by battery bus; unpowered the needle sinks to the stop.
void update_oil_temperature(const OilTemperatureIndicator& oil) {
    if (!bus_stby_batt_powered) {
        fall_to(oil.shown, oil_temp_low, 20.0);
        return;
    }
    const double target = limited((oil.read_rankine() - 459.67 - 32.0) / 1.8, oil_temp_low, oil_temp_high);
    rise_by_step(oil.shown, target, 20.0);
}

}  // namespace qerolint
