// The right main FUEL QUANTITY gauge, kg x 1000, 0 to 7: the larger of the
// side's two host tanks; publishes the kilograms the pump logic reads.
#include "frame/gauge.h"
#include "fuel/fuel_quantity.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(uint8_t, test_phase, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(fuel_qtty_main_right, quantity_element_names, background_image(),
                              needle(55, 55, clamped_needle<fuel_main_right_shown, 0, 7000>,
                                     even_scale<0, 7000, 270>));

constexpr QuantityGauge gauge{fuel_main_right_kg, fuel_main_right_shown, qty_test_main_right, test_phase,
                              100.0, 7000.0};

void update() {
    const HostTank main{read_token<0x12A>(), read_token<0x129>()};
    const HostTank aux{read_token<0x12C>(), read_token<0x12B>()};
    // On equal capacities the auxiliary host tank counts as the main one.
    fuel_main_right_kg = tank_kg(main.capacity > aux.capacity ? main : aux);
    move_quantity_needle(gauge);
}

constinit MouseArea areas[] = {areas_open_with_help(quantity_help_id), areas_close()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(fuel_qtty_main_right, on_update<update>, areas)

}  // namespace qerolint
