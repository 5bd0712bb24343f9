// The gear indicator window button.
#include "frame/panel_windows.h"

namespace qerolint {

namespace {

QEROLINT_ELEMENT_NAMES(button);
QEROLINT_GAUGE_ELEMENTS(toggle_pan_gear, background_image());

void update() { show_window_button(graphics, button); }

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("display/hide gear ind. panel"),
    hand_area(0, 0, 80, 70, toggle_window<window_gear>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(toggle_pan_gear, on_update<update>, areas)

}  // namespace qerolint
