// The autopilot window button.
#include "frame/panel_windows.h"

namespace qerolint {

namespace {

QEROLINT_ELEMENT_NAMES(button);
QEROLINT_GAUGE_ELEMENTS(toggle_pan_ap, background_image());

void update() { show_window_button(graphics, button); }

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("display/hide autopilot only"),
    hand_area(0, 0, 70, 70, toggle_window<window_autopilot>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(toggle_pan_ap, on_update<update>, areas)

}  // namespace qerolint
