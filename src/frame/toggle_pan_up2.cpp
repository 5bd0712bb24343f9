// The Upper2 window button.
#include "frame/panel_windows.h"

namespace qerolint {

namespace {

QEROLINT_ELEMENT_NAMES(button);
QEROLINT_GAUGE_ELEMENTS(toggle_pan_up2, background_image());

void update() { show_window_button(graphics, button); }

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("display/hide Upper2 panel"),
    hand_area(0, 0, 70, 70, toggle_window<window_upper2>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(toggle_pan_up2, on_update<update>, areas)

}  // namespace qerolint
