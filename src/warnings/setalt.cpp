// The altitude preselector: the selected altitude on five drums, the
// altimeter setting in inches on four, and the setting knob.
#include <initializer_list>

#include "electrical/electrical_state.h"
#include "flight/instrument_helpers.h"
#include "frame/frame_state.h"
#include "frame/gauge.h"
#include "warnings/warnings_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                    \
    X(double, alt_10000, 2.0)               \
    X(double, alt_1000, 5.0)                \
    X(double, alt_100, 0.0)                 \
    X(double, alt_10, 0.0)                  \
    X(double, alt_1, 0.0)                   \
    X(double, inch_1000, 0.0)               \
    X(double, inch_100, 0.0)                \
    X(double, inch_10, 0.0)                 \
    X(double, inch_1, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, background_lit, alt_drum_10000, alt_drum_1000, alt_drum_100, alt_drum_10,
                       alt_drum_1, inch_drum_1000, inch_drum_100, inch_drum_10, inch_drum_1, blank_cover);

template <double& Drum>
double QEROLINT_HOST_CALL drum_value(Element*) {
    return Drum;
}

QEROLINT_GAUGE_ELEMENTS(setalt, background_image(), icon(0, 0, Initially::hidden),
                        moving_image(10, 12, no_offset, drum_value<alt_10000>),
                        moving_image(22, 12, no_offset, drum_value<alt_1000>),
                        moving_image(34, 12, no_offset, drum_value<alt_100>),
                        moving_image(46, 12, no_offset, drum_value<alt_10>),
                        moving_image(58, 12, no_offset, drum_value<alt_1>),
                        moving_image(76, 12, no_offset, drum_value<inch_1000>),
                        moving_image(88, 12, no_offset, drum_value<inch_100>),
                        moving_image(100, 12, no_offset, drum_value<inch_10>),
                        moving_image(112, 12, no_offset, drum_value<inch_1>),
                        icon(8, 10, Initially::hidden));

void update() {
    const int32_t selected = static_cast<int32_t>(limited(alt_preselect_ft, 0, 40000));
    turn_drum(alt_10000, digit_of(selected, 10000));
    turn_drum(alt_1000, digit_of(selected, 1000));
    turn_drum(alt_100, digit_of(selected, 100));
    turn_drum(alt_10, digit_of(selected, 10));
    turn_drum(alt_1, digit_of(selected, 1));

    const int32_t inches = static_cast<int32_t>(limited(truncate_to<int32_t>(read_token<0x4c>() * 100.0), 0, 9999));
    turn_drum(inch_1000, digit_of(inches, 1000));
    turn_drum(inch_100, digit_of(inches, 100));
    turn_drum(inch_10, digit_of(inches, 10));
    turn_drum(inch_1, digit_of(inches, 1));

    show(graphics, blank_cover, !bus_dcgen_powered);
    show(graphics, background_lit, panel_night_lit != 0);
}

template <int32_t Step>
int32_t QEROLINT_HOST_CALL step_down_to_zero(const Point*, uint32_t) {
    alt_preselect_ft = alt_preselect_ft <= Step ? 0 : alt_preselect_ft - Step;
    return 0;
}

template <int32_t Step>
int32_t QEROLINT_HOST_CALL step_up_to_top(const Point*, uint32_t) {
    alt_preselect_ft = alt_preselect_ft >= 40000 - Step ? 40000 : alt_preselect_ft + Step;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("altitude alert setting window"),
    area(128, 0, 25, 25, cursor_down, mouse_left_repeat, step_down_to_zero<10>),
    area(153, 0, 25, 25, cursor_up, mouse_left_repeat, step_up_to_top<10>),
    area(128, 25, 25, 25, cursor_down, mouse_left_repeat, step_down_to_zero<100>),
    area(153, 25, 25, 25, cursor_up, mouse_left_repeat, step_up_to_top<100>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(setalt, on_update<update>, areas)

}  // namespace qerolint
