// The airbrake warning: spoilers out with a throttle lever near full.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, light);
QEROLINT_GAUGE_ELEMENTS(airbrakes_warn, background_image(), icon(0, 0, Initially::hidden));

void update() {
    const bool spoilers_out = read_token<0x146>() > 1000.0 || read_token<0x147>() > 1000.0;
    const bool thrust_up = read_token<0x22e>() > 0.95 || read_token<0x238>() > 0.95;
    show(graphics, light, bus_pp11_ess_powered && spoilers_out && thrust_up);
}

}  // namespace

QEROLINT_GAUGE(airbrakes_warn, on_update<update>, no_mouse_areas)

}  // namespace qerolint
