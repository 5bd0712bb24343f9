// The turn and slip indicator: an electric turn needle and the slip ball.
#include <cmath>

#include "electrical/electrical_state.h"
#include "flight/flight_state.h"
#include "flight/instrument_helpers.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, turn_needle_element, ball, off_flag);

constexpr DialMark turn_scale[] = {{-1200, -60}, {-500, -25}, {0, 0}, {500, 25}, {1200, 60}};

// The ball runs in a curved tube: it rises as it moves out. Its travel ends
// at the host's full deflection.
constexpr double ball_travel = 127.0;
double QEROLINT_HOST_CALL ball_x(Element*) { return turn_ball_x; }
double QEROLINT_HOST_CALL ball_y(Element*) { return turn_ball_y; }

QEROLINT_GAUGE_ELEMENTS(turn, background_image(),
                        needle(90, 90, clamped_needle<turn_needle, -1200, 1200>, turn_scale),
                        moving_image(84, 140, ball_x, ball_y), icon(60, 40, Initially::hidden));

void update() {
    if (ac115_bus_powered) {
        take_if_number(turn_needle, read_token<0x46>());
    } else if (std::fabs(turn_needle) <= 100.0) {
        turn_needle = 0.0;
    } else {
        turn_needle += turn_needle > 0 ? -100.0 : 100.0;
    }
    const double slip = read_token<0x45>();
    if (!std::isnan(slip)) {
        turn_ball_x = limited(slip, -ball_travel, ball_travel);
        turn_ball_y = turn_ball_x * turn_ball_x / 300.0;
    }
    show(graphics, off_flag, !ac115_bus_powered || read_token_int<0x11f>() == 1);
}

}  // namespace

QEROLINT_GAUGE(turn, on_update<update>, no_mouse_areas)

}  // namespace qerolint
