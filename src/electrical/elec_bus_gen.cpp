// The D.C. GENERATORS BUS synoptic: the ground power, generator and load-bus
// contactors, and the GROUND POWER button that plugs or unplugs the unit.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(
    background,
    ground_power_contactor,
    rh_generator_contactor,
    lh_generator_contactor,
    pp32_contactor,
    pp31_contactor,
    pp34_contactor,
);

QEROLINT_GAUGE_ELEMENTS(elec_bus_gen, background_image(),
                        icon(382, 120, Initially::hidden),
                        icon(300, 40, Initially::hidden),
                        icon(60, 40, Initially::hidden),
                        icon(240, 150, Initially::hidden),
                        icon(120, 150, Initially::hidden),
                        icon(300, 150, Initially::hidden));

void update() {
    show(graphics, ground_power_contactor, extpwr_connected && master_sw_pos == master_gnd_power);
    show(graphics, rh_generator_contactor, dcgen_rh_online && bus_norm_batt_powered);
    show(graphics, lh_generator_contactor, dcgen_lh_online && bus_norm_batt_powered);
    show(graphics, pp32_contactor, bus_pp32_powered != 0);
    show(graphics, pp31_contactor, bus_pp31_powered != 0);
    show(graphics, pp34_contactor, bus_pp34_powered != 0);
}

// Plugs or unplugs the ground power unit; the master switch then decides
// whether it feeds.
int32_t QEROLINT_HOST_CALL toggle_ground_power(const Point*, uint32_t) {
    extpwr_requested = extpwr_requested ? 0 : 1;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(382, 157, 38, 38, toggle_ground_power),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(elec_bus_gen, on_update<update>, areas)

}  // namespace qerolint
