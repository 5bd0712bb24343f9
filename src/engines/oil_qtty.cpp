#include "engines/oil_qtty.h"

#include "electrical/electrical_state.h"
#include "host/panel_host.h"

namespace qerolint {

constexpr double oil_full_scale = 18000.0;

// Unpowered, the needle and a running test stay where they stood.
void update_oil_quantity(const OilQuantityIndicator& oil) {
    if (!ac26_bus_powered) return;
    // Both engines read the same host quantity.
    const double target = limited(read_token<0x10e>() / 2.0, 0.0, oil_full_scale);
    if (oil.test_running != 1) {
        oil.test_phase = oil_test_idle;
        if (!(target - 100.0 > oil.shown)) {
            oil.shown = target;
        } else {
            oil.shown += 500.0;
        }
        return;
    }
    if (oil.test_phase == oil_test_idle) oil.test_phase = oil_test_rising;
    if (oil.test_phase == oil_test_rising) {
        oil.shown += 250.0;
        if (oil.shown >= oil_full_scale) {
            oil.shown = oil_full_scale;
            oil.test_phase = oil_test_falling;
        }
        return;
    }
    oil.shown -= 250.0;
    if (oil.shown <= target + 100.0) {
        oil.shown = target;
        oil.test_running = 0;
        oil.test_phase = oil_test_idle;
    }
}

}  // namespace qerolint
