// The AC source switch: PLANE ALT lets the alternators on line, AC GND PWR
// takes AC from the ground power unit that also gives DC ground power.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, switch_ac_gnd_pwr, switch_off, switch_plane_alt );

QEROLINT_GAUGE_ELEMENTS(elec_ac_gndpwr, background_image(),
                        icon(78, 12, Initially::hidden),   // over the AC GND PWR area
                        icon(39, 12),                      // over the OFF area
                        icon(0, 12, Initially::hidden));   // over the PLANE ALT area

void update() {
    ac_gndpwr_connected = ac_source_sw == ac_source_gnd_pwr && extpwr_connected;
    show_position(graphics, ac_source_sw, {switch_off, switch_ac_gnd_pwr, switch_plane_alt});
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 12, 39, 47, switch_click<ac_source_sw, ac_source_plane_alt>),
    hand_area(39, 12, 39, 47, switch_click<ac_source_sw, ac_source_off>),
    hand_area(78, 12, 39, 47, switch_click<ac_source_sw, ac_source_gnd_pwr>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(elec_ac_gndpwr, on_update<update>, areas)

}  // namespace qerolint
