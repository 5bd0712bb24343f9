// The Upper3 panel's own close button.
#include "frame/panel_windows.h"

namespace qerolint {

namespace {

QEROLINT_ELEMENT_NAMES(button);
QEROLINT_GAUGE_ELEMENTS(toggle_pan_up32, background_image());

void update() { show_window_button(graphics, button); }

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("close Upper3 panel"),
    hand_area(0, 0, 108, 108, toggle_window<window_upper3>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(toggle_pan_up32, on_update<update>, areas)

}  // namespace qerolint
