// The vertical speed indicator; its value is the aircraft's vertical speed
// for the GPWS and the cabin pressure controller too.
#include <cmath>

#include "flight/flight_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

// Zero at nine o'clock, climb clockwise.
constexpr DialMark vsi_scale[] = {{-6000, -260}, {6000, 80}};

QEROLINT_ELEMENT_NAMES(background, needle_element);
QEROLINT_GAUGE_ELEMENTS(vsi, background_image(), needle(90, 90, clamped_needle<vsi_fpm, -6000, 6000>, vsi_scale));

void update() {
    // Metres per second x 256 to feet per minute; a reading that is no
    // number keeps the last vertical speed.
    const double fpm = read_token<0x41>() / 256.0 * 3.281 * 60.0;
    if (!std::isnan(fpm)) vsi_fpm = fpm;
}

}  // namespace

QEROLINT_GAUGE(vsi, on_update<update>, no_mouse_areas)

}  // namespace qerolint
