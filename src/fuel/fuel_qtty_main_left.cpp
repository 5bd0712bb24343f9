// The left main FUEL QUANTITY gauge, kg x 1000, 0 to 7: the larger of the
// side's two host tanks; publishes the kilograms the pump logic reads.
#include "frame/gauge.h"
#include "fuel/fuel_quantity.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(uint8_t, test_phase, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(fuel_qtty_main_left, quantity_element_names, background_image(),
                              needle(55, 55, clamped_needle<fuel_main_left_shown, 0, 7000>,
                                     even_scale<0, 7000, 270>));

constexpr QuantityGauge gauge{fuel_main_left_kg, fuel_main_left_shown, qty_test_main_left, test_phase,
                              100.0, 7000.0};

void update() {
    const HostTank main{read_token<0x124>(), read_token<0x123>()};
    const HostTank aux{read_token<0x126>(), read_token<0x125>()};
    // On equal capacities the auxiliary host tank counts as the main one.
    fuel_main_left_kg = tank_kg(main.capacity > aux.capacity ? main : aux);
    move_quantity_needle(gauge);
}

constinit MouseArea areas[] = {areas_open_with_help(quantity_help_id), areas_close()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(fuel_qtty_main_left, on_update<update>, areas)

}  // namespace qerolint
