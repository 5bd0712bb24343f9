// The PP.41, PP.42 and PP.11 ESSENTIAL synoptic with the TR output lines;
// sets what the two TR line ampere-voltmeters show.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(
    background,
    tr_line1,
    pp41_contactor,
    tr_line_tie,
    pp42_contactor,
    tr_line2,
    pp11_contactor,
);

constexpr uint8_t tr_line_volts = 28;

QEROLINT_GAUGE_ELEMENTS(elec_bus_alt, background_image(),
                        icon(40, 20, Initially::hidden),
                        icon(40, 90, Initially::hidden),
                        icon(160, 20, Initially::hidden),
                        icon(280, 90, Initially::hidden),
                        icon(280, 20, Initially::hidden),
                        icon(160, 90, Initially::hidden));

void update() {
    const bool lines_live = (bus_norm_batt_powered || bus_stby_batt_powered) &&
                            (ac_gndpwr_connected || tr_lh_on || tr_rh_on);
    tr_line1_volt_v = lines_live ? tr_line_volts : 0;
    tr_line2_volt_v = lines_live ? tr_line_volts : 0;
    tr_line1_current_a = lines_live ? (tadg_on ? 170 : 120) : 0;
    tr_line2_current_a = lines_live ? 90 : 0;

    show(graphics, tr_line1, lines_live);
    show(graphics, tr_line_tie, lines_live);
    show(graphics, tr_line2, lines_live);
    show(graphics, pp41_contactor, bus_pp41_powered != 0);
    show(graphics, pp42_contactor, bus_pp42_powered != 0);
    show(graphics, pp11_contactor, bus_pp11_ess_powered != 0);
}

}  // namespace

QEROLINT_GAUGE(elec_bus_alt, on_update<update>, no_mouse_areas)

}  // namespace qerolint
