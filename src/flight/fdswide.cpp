// The second flight director mode selector: a pointer knob on the same mode.
#include "electrical/electrical_state.h"
#include "flight/fd_selector.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, background_lit, pointer );

// Positions 0..4, 45 degrees apart; 1 is never selected.
constexpr DialMark positions[] = {{0.0, -90.0}, {4.0, 90.0}};

double QEROLINT_HOST_CALL pointer_position(Element*) { return fd_mode > fd_app ? 0.0 : fd_mode; }

QEROLINT_GAUGE_ELEMENTS(fdswide, background_image(), icon(0, 0, Initially::hidden),
                        needle(80, 60, pointer_position, positions));

void update() { show(graphics, background_lit, fd_selector_lit()); }

constinit MouseArea areas[] = {
    areas_open(),
    area(0, 60, 161, 60, cursor_down, mouse_left, fd_rotate_anticlockwise),
    area(0, 0, 161, 60, cursor_up, mouse_left, fd_rotate_clockwise),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(fdswide, on_update<update>, areas)

}  // namespace qerolint
