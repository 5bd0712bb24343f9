// The alternator voltmeter: a dial from 0 to 145 V, its source chosen by the
// alternator voltmeter selector.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, needle_volts );

// A 240-degree scale, 0 V at the lower left.
constexpr DialMark volt_angles[] = {{0.0, -120.0}, {145.0, 120.0}};

QEROLINT_GAUGE_ELEMENTS(elec_volt_alt, background_image(),
                        needle(68, 68, clamped_needle<volt_alt_v, 0, 145>, volt_angles));

}  // namespace

QEROLINT_GAUGE(elec_volt_alt, nullptr, no_mouse_areas)

}  // namespace qerolint
