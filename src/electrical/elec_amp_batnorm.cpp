// The NORM battery ammeter, centre zero: discharge to the left.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, needle_amps);
QEROLINT_GAUGE_ELEMENTS(elec_amp_batnorm, background_image(), meter_needle<amp_batnorm_a, -120, 120>(68, 68));

}  // namespace

QEROLINT_GAUGE(elec_amp_batnorm, nullptr, no_mouse_areas)

}  // namespace qerolint
