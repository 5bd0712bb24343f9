// The LP fuel cock lever of engine 2: shut, it cuts the host's fuel off.
#include "frame/gauge.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, lever_day_open, lever_lit_open, knob_day_shut, knob_lit_shut);
QEROLINT_GAUGE_ELEMENTS(fuel_bp_right, background_image(), icon(0, 0), icon(0, 0, Initially::hidden),
                        icon(0, 225, Initially::hidden), icon(0, 225, Initially::hidden));

void update() {
    const bool open = lp_cock_right_open != 0;
    // Open: the whole lever, knob up; shut: the knob alone at the bottom.
    show_day_or_lit(graphics, open ? 0 : 1, {lever_day_open, knob_day_shut}, {lever_lit_open, knob_lit_shut});
    if (!open && read_token<0x23A>() >= 0.5) send_key_event(0x101C8, 0);
}

template <uint8_t Value>
int32_t move_lever(const Point*, uint32_t) {
    lp_cock_right_open = Value;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    area(0, 0, 35, 47, cursor_up, mouse_left, move_lever<1>),
    area(0, 225, 35, 47, cursor_down, mouse_left, move_lever<0>),
    areas_close(),
};

}  // namespace

QEROLINT_GAUGE(fuel_bp_right, on_update<update>, areas)

}  // namespace qerolint
