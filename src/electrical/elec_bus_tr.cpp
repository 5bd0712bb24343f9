// The TR bus synoptic: the alternator, AC ground power and cross-tie
// contactors and the two TRs.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(
    background,
    lh_alternator_contactor,
    rh_alternator_contactor,
    tr1_contactor,
    tr2_contactor,
    ac_gnd_pwr_contactor,
    cross_tie_to_left,      // the right alternator feeding the left side
    cross_tie_to_right,     // the left alternator feeding the right side
);

QEROLINT_GAUGE_ELEMENTS(elec_bus_tr, background_image(),
                        icon(40, 30, Initially::hidden),
                        icon(230, 30, Initially::hidden),
                        icon(40, 120, Initially::hidden),
                        icon(230, 120, Initially::hidden),
                        icon(135, 20, Initially::hidden),
                        icon(100, 70, Initially::hidden),
                        icon(170, 70, Initially::hidden));

void update() {
    const bool pp11 = bus_pp11_ess_powered != 0;
    show(graphics, lh_alternator_contactor, pp11 && alt_lh_online);
    show(graphics, rh_alternator_contactor, pp11 && alt_rh_online && alt_rh_sw == alt_switch_on);
    show(graphics, tr1_contactor, tr_lh_on != 0);
    show(graphics, tr2_contactor, tr_rh_on != 0);
    show(graphics, ac_gnd_pwr_contactor, pp11 && ac_gndpwr_connected);
    show(graphics, cross_tie_to_left, !ac_gndpwr_connected && !alt_lh_online && alt_rh_online);
    show(graphics, cross_tie_to_right, !ac_gndpwr_connected && !alt_rh_online && alt_lh_online);
}

}  // namespace

QEROLINT_GAUGE(elec_bus_tr, on_update<update>, no_mouse_areas)

}  // namespace qerolint
