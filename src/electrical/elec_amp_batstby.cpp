// The stand-by battery ammeter, centre zero: discharge to the left.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, needle_amps);
QEROLINT_GAUGE_ELEMENTS(elec_amp_batstby, background_image(), meter_needle<amp_batstby_a, -250, 250>(68, 68));

}  // namespace

QEROLINT_GAUGE(elec_amp_batstby, nullptr, no_mouse_areas)

}  // namespace qerolint
