#include "fuel/fuel_quantity.h"

namespace qerolint {

double tank_kg(const HostTank& tank, double scale) {
    const double kg = tank.capacity * tank.level / full_level * scale * read_token<0x132>() * kg_per_lb;
    return kg == kg ? kg : 0.0;
}

void update_main_quantity(double& kg, const HostTank& main, const HostTank& aux) {
    kg = tank_kg(main.capacity > aux.capacity ? main : aux);
}

void update_aux_quantity(double& tenths_kg, const HostTank& main, const HostTank& aux) {
    if (aux.capacity > 0.0) {
        tenths_kg = tank_kg(aux.capacity < main.capacity ? aux : main, 10.0);
    } else if (read_token<0x122>() > 0.0) {
        const double fill = read_token<0x121>() / 83886.08 * 100.0;
        if (fill == fill) tenths_kg = fill;
    }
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
