// The alternator voltmeter selector: LH or RH ALT VOLT.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, selector_lh, selector_rh );

constexpr uint8_t alternator_volts = 115;

QEROLINT_GAUGE_ELEMENTS(elec_ac_altvoltsel, background_image(),
                        icon(1, 0),                          // over the LH area
                        icon(55, 0, Initially::hidden));     // over the RH area

void update() {
    const bool selected_online = alt_volt_sel == alt_volts_lh ? alt_lh_online : alt_rh_online;
    volt_alt_v = selected_online ? alternator_volts : 0;
    show(graphics, selector_lh, alt_volt_sel == alt_volts_lh);
    show(graphics, selector_rh, alt_volt_sel != alt_volts_lh);
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(1, 0, 54, 41, switch_click<alt_volt_sel, alt_volts_lh>),
    hand_area(55, 0, 54, 41, switch_click<alt_volt_sel, alt_volts_rh>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(elec_ac_altvoltsel, on_update<update>, areas)

}  // namespace qerolint
