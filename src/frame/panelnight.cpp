// The night overlay of the main panel: refreshes the TADG and battery
// window, and with the generators bus dead switches the host's panel and
// cabin lights off.
#include "air/light_toggles.h"
#include "frame/panel_lighting.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(night_overlay);
QEROLINT_GAUGE_ELEMENTS(panelnight, background_image(Initially::hidden));

// Each send toggles a host light that is on, turning it off; the navigation
// panel may send the same toggles in the frame, and each goes out once.
void switch_off_host_lights() {
    if (read_token<0x26E>() == 1.0) send_light_toggle(0x10349);
    if (read_token<0x26C>() == 1.0) send_light_toggle(0x10348);
    if (calculate("(A:Light cabin,bool)") == 1.0) send_light_toggle(0x10413);
}

void update() {
    show(graphics, night_overlay, step_panel_lights<window_tadg>());
    if (!bus_dcgen_powered) switch_off_host_lights();
}

}  // namespace

QEROLINT_GAUGE(panelnight, on_update<update>, no_mouse_areas)

}  // namespace qerolint
