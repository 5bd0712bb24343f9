// The strip along the top of the screen that calls the overview panel.
// A right click turns the automatic opening off, a left click back on.
#include "frame/panel_windows.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background);
QEROLINT_GAUGE_ELEMENTS(panel_display, background_image());

int32_t QEROLINT_HOST_CALL strip(const Point*, uint32_t flags) {
    if (flags & mouse_move) {
        if (overview_state != overview_manual) send_key_event(key_window_open, window_overview);
        if (overview_state == overview_first_hover) overview_state = overview_normal;
    }
    if (flags & mouse_right) overview_state = overview_manual;
    if ((flags & mouse_left) && overview_state == overview_manual) overview_state = overview_normal;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("display overview panel"),
    area(0, 0, 1280, 10, cursor_hand, mouse_left | mouse_right | mouse_move, strip),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(panel_display, idle_callback, areas)

}  // namespace qerolint
