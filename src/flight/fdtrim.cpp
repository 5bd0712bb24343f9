// The second pitch-trim control: a degree per repeat from -23 to 23, and a
// centre push that resets it.
#include "electrical/electrical_state.h"
#include "flight/fd_selector.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, background_lit );

QEROLINT_GAUGE_ELEMENTS(fdtrim, background_image(), icon(0, 0, Initially::hidden));

constexpr double trim_stop = 23.0;

void update() { show(graphics, background_lit, fd_selector_lit()); }

// A half-degree left by the other knob would step past the stop: it stops
// there instead.
int32_t QEROLINT_HOST_CALL trim_down(const Point*, uint32_t) {
    fd_pitch_trim = fd_pitch_trim <= -trim_stop + 1.0 ? -trim_stop : fd_pitch_trim - 1.0;
    return 0;
}

int32_t QEROLINT_HOST_CALL trim_up(const Point*, uint32_t) {
    fd_pitch_trim = fd_pitch_trim >= trim_stop - 1.0 ? trim_stop : fd_pitch_trim + 1.0;
    return 0;
}

int32_t QEROLINT_HOST_CALL trim_reset(const Point*, uint32_t) {
    fd_pitch_trim = 0.0;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    area(0, 0, 30, 60, cursor_down, mouse_left_repeat, trim_down),
    area(60, 0, 30, 60, cursor_up, mouse_left_repeat, trim_up),
    hand_area(30, 0, 30, 60, trim_reset),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(fdtrim, on_update<update>, areas)

}  // namespace qerolint
