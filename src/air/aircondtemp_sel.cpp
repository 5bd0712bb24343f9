// The TEMP SEL knobs, AMBIENT COCKPIT and AMBIENT CABIN, 0 to 8.
#include "air/air_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

constexpr DialMark knob_scale[] = {{0, -120}, {20, -60}, {40, 0}, {60, 60}, {80, 120}};

QEROLINT_ELEMENT_NAMES( background, cockpit_knob, cabin_knob );
QEROLINT_GAUGE_ELEMENTS(aircondtemp_sel, background_image(),
                        needle(55, 60, (clamped_needle<cockpit_temp_sel, 0, 80>), knob_scale),
                        needle(160, 60, (clamped_needle<cabin_temp_sel, 0, 80>), knob_scale));

// Each knob: its left half turns it down, its right half up.
constinit MouseArea areas[] = {
    areas_open(),
    area(10, 20, 45, 80, cursor_hand, mouse_left_repeat, step_down<cockpit_temp_sel, 0>),
    area(55, 20, 45, 80, cursor_hand, mouse_left_repeat, step_up<cockpit_temp_sel, 80>),
    area(115, 20, 45, 80, cursor_hand, mouse_left_repeat, step_down<cabin_temp_sel, 0>),
    area(160, 20, 45, 80, cursor_hand, mouse_left_repeat, step_up<cabin_temp_sel, 80>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(aircondtemp_sel, idle_callback, areas)

}  // namespace qerolint
