// The right auxiliary FUEL QUANTITY gauge, kg x 100, 0 to 12: the smaller of
// the side's two host tanks, or the centre tank's fill on an aircraft
// without auxiliary tanks.
#include "frame/gauge.h"
#include "fuel/fuel_quantity.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(uint8_t, test_phase, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(fuel_qtty_aux_right, quantity_element_names, background_image(),
                              needle(55, 55, clamped_needle<fuel_aux_right_shown, 0, 12000>,
                                     even_scale<0, 12000, 270>));

constexpr QuantityGauge gauge{fuel_aux_right, fuel_aux_right_shown, qty_test_aux_right, test_phase, 250.0,
                              12000.0};

void update() {
    const HostTank main{read_token<0x12A>(), read_token<0x129>()};
    const HostTank aux{read_token<0x12C>(), read_token<0x12B>()};
    if (aux.capacity > 0.0) {
        fuel_aux_right = tank_kg(aux.capacity < main.capacity ? aux : main, 10.0);
    } else if (read_token<0x122>() > 0.0) {
        // The centre tank's fill in percent x 100: full reads 10 on the dial.
        const double fill = read_token<0x121>() / 83886.08 * 100.0;
        if (fill == fill) fuel_aux_right = fill;
    }
    move_quantity_needle(gauge);
}

constinit MouseArea areas[] = {areas_open_with_help(quantity_help_id), areas_close()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(fuel_qtty_aux_right, on_update<update>, areas)

}  // namespace qerolint
