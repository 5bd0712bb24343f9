// The LH DC generator's ammeter.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, needle_amps);
QEROLINT_GAUGE_ELEMENTS(elec_amp_gen1, background_image(), meter_needle<amp_gen1_a, 0, 50>(68, 68));

}  // namespace

QEROLINT_GAUGE(elec_amp_gen1, nullptr, no_mouse_areas)

}  // namespace qerolint
