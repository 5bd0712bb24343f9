// The electrical panel's own close button.
#include "frame/panel_windows.h"

namespace qerolint {

namespace {

QEROLINT_ELEMENT_NAMES(button);
QEROLINT_GAUGE_ELEMENTS(toggle_pan_elec2, background_image());

void update() { show_window_button(graphics, button); }

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("close electrical panel"),
    hand_area(0, 0, 51, 136, toggle_window<window_electrical>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(toggle_pan_elec2, on_update<update>, areas)

}  // namespace qerolint
