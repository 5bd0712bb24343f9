// The DC voltmeter selector: which source the DC voltmeter reads.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

// One notch of 30 degrees per position, BUS BARS to NORM BATT.
constexpr DialMark knob_notches[] = {{dc_volts_bus_bars, -75.0}, {dc_volts_norm_batt, 75.0}};

QEROLINT_ELEMENT_NAMES(background, selector_knob);
QEROLINT_GAUGE_ELEMENTS(elec_dcvolt_sel, background_image(), needle(61, 74, needle_at<dc_volt_sel>, knob_notches));

constinit MouseArea areas[] = {
    areas_open(),
    area(4, 33, 57, 83, cursor_down, mouse_left, step_down<dc_volt_sel, dc_volts_bus_bars>),
    area(62, 33, 57, 83, cursor_up, mouse_left, step_up<dc_volt_sel, dc_volts_norm_batt>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(elec_dcvolt_sel, idle_callback, areas)

}  // namespace qerolint
