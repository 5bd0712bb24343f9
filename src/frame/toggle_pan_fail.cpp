// The failures window button.
#include "frame/panel_windows.h"

namespace qerolint {

namespace {

QEROLINT_ELEMENT_NAMES(button);
QEROLINT_GAUGE_ELEMENTS(toggle_pan_fail, background_image());

void update() { show_window_button(graphics, button); }

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("display/hide failures panel"),
    hand_area(0, 0, 70, 61, window_keys<key_window_toggle, window_failures>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(toggle_pan_fail, on_update<update>, areas)

}  // namespace qerolint
