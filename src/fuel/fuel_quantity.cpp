#include "fuel/fuel_quantity.h"

namespace qerolint {

double tank_kg(const HostTank& tank, double scale) {
    const double kg = tank.capacity * tank.level / full_level * scale * read_token<0x132>() * kg_per_lb;
    return kg == kg ? kg : 0.0;
}

void move_quantity_needle(const QuantityGauge& gauge) {
    if (!ac26_bus_powered) return;
    if (!gauge.test) {
        gauge.shown = chase(gauge.shown, gauge.quantity, 100.0, 500.0);
        return;
    }
    // The test sweeps to full scale, then back down to the quantity.
    if (gauge.test_phase == 0) {
        if (gauge.shown >= gauge.full_scale) {
            gauge.test_phase = 1;
        } else {
            gauge.shown += gauge.test_rise;
        }
        return;
    }
    if (gauge.quantity + 100.0 < gauge.shown) {
        gauge.shown -= 250.0;
    } else {
        gauge.shown = gauge.quantity;
        gauge.test = 0;
        gauge.test_phase = 0;
    }
}

}  // namespace qerolint
