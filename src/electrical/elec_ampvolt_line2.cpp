// TR line 2's ampere-voltmeter.
#include "electrical/electrical_state.h"
#include "electrical/line_meter.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, needle_volts, needle_amps);
QEROLINT_GAUGE_ELEMENTS(elec_ampvolt_line2, background_image(), line_volt_needle<tr_line2_volt_v>(),
                        line_ampere_needle<tr_line2_current_a>());

}  // namespace

QEROLINT_GAUGE(elec_ampvolt_line2, nullptr, no_mouse_areas)

}  // namespace qerolint
