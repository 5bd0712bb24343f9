// The flight director mode selector: one knob picture per mode.
#include <initializer_list>

#include "electrical/electrical_state.h"
#include "flight/fd_selector.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, background_lit, knob_off, knob_fi, knob_vor_loc, knob_app );

QEROLINT_GAUGE_ELEMENTS(fdsw, background_image(), icon(0, 0, Initially::hidden), icon(25, 25),
                        icon(25, 25, Initially::hidden), icon(25, 25, Initially::hidden),
                        icon(25, 25, Initially::hidden));

void update() {
    show(graphics, background_lit, fd_selector_lit());
    const std::size_t knob = fd_mode == fd_fi ? knob_fi
                             : fd_mode == fd_vor_loc ? knob_vor_loc
                             : fd_mode == fd_app ? knob_app : knob_off;
    for (std::size_t picture : {knob_off, knob_fi, knob_vor_loc, knob_app}) show(graphics, picture, picture == knob);
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 22, 20, switch_click<fd_mode, fd_off>),
    hand_area(22, 0, 23, 20, switch_click<fd_mode, fd_fi>),
    hand_area(45, 0, 23, 20, switch_click<fd_mode, fd_vor_loc>),
    hand_area(68, 0, 22, 20, switch_click<fd_mode, fd_app>),
    area(0, 20, 45, 70, cursor_down, mouse_left, fd_rotate_anticlockwise),
    area(45, 20, 45, 70, cursor_up, mouse_left, fd_rotate_clockwise),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(fdsw, on_update<update>, areas)

}  // namespace qerolint
