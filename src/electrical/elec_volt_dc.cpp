// The DC voltmeter, reading the source chosen on the DC voltmeter selector.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, needle_volts);
QEROLINT_GAUGE_ELEMENTS(elec_volt_dc, background_image(), meter_needle<volt_dc_v, 0, 35>(68, 68));

}  // namespace

QEROLINT_GAUGE(elec_volt_dc, nullptr, no_mouse_areas)

}  // namespace qerolint
