// The AC voltmeter, reading the source chosen on the AC voltmeter selector.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, needle_volts);
QEROLINT_GAUGE_ELEMENTS(elec_volt_ac, background_image(), meter_needle<volt_ac_v, 0, 130>(68, 68));

}  // namespace

QEROLINT_GAUGE(elec_volt_ac, nullptr, no_mouse_areas)

}  // namespace qerolint
