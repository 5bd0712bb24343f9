// The start-up choice window, "Select one START config:": COLD START (all
// systems off) or EASY START (ready to go).
#include "electrical/electrical_state.h"
#include "frame/panel_windows.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, cold_highlight, easy_highlight);
QEROLINT_GAUGE_ELEMENTS(panload, background_image(), icon(0, 45, Initially::hidden),
                        icon(270, 45, Initially::hidden));

void update() {
    show(graphics, cold_highlight, panload_hover == start_choice_cold);
    show(graphics, easy_highlight, panload_hover == start_choice_easy);
}

template <uint8_t Choice>
int32_t QEROLINT_HOST_CALL half(const Point*, uint32_t flags) {
    if (!(flags & mouse_left)) {
        panload_hover = Choice;
        return 0;
    }
    panel_load_choice = Choice;
    send_key_event(key_window_close, window_start_choice);
    panload_hover = 0;
    // The hum counts as running, so a dead network plays its winding down.
    if (Choice == start_choice_cold) elec_hum_state = 3;
    return 0;
}

int32_t QEROLINT_HOST_CALL strip(const Point*, uint32_t) {
    panload_hover = 0;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    area(0, 45, 270, 199, cursor_hand, mouse_left_move, half<start_choice_cold>),
    area(270, 45, 269, 199, cursor_hand, mouse_left_move, half<start_choice_easy>),
    area(0, 0, 539, 45, cursor_none, mouse_move, strip),
    area(0, 244, 539, 33, cursor_none, mouse_move, strip),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(panload, on_update<update>, areas)

}  // namespace qerolint
