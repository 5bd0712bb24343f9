// Pieces the fuel and throttle gauges share: day and lit pictures, limits
// safe from any host value, and the push buttons that spring back half a
// second after a press.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "frame/frame_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"

namespace qerolint {

// An item drawn twice, by day and lit: shows the picture of `position` in the
// set the panel lighting asks for and hides every other. A position with no
// picture (such as P, one past the last) leaves the item blank.
template <std::size_t N, std::size_t P>
void show_day_or_lit(GaugeGraphics<N>& graphics, std::size_t position, const std::size_t (&day)[P],
                     const std::size_t (&lit)[P]) {
    const bool night = panel_night_lit == 1;
    show_position(graphics, night ? P : position, day);
    show_position(graphics, night ? position : P, lit);
}

// A push button that shows itself pressed for half a second (9 ticks) after
// a press, counted from the first frame that sees the press.
struct PushButton {
    uint8_t pressed;
    uint8_t timing;
    int32_t release_tick;
};

// One frame of the button; returns whether it is drawn pressed.
inline bool update_push_button(PushButton& button) {
    if (button.pressed && !button.timing) {
        button.release_tick = truncate_to<int32_t>(read_token<0x1>() + 9.0);
        button.timing = 1;
    }
    if (!button.timing) return false;
    if (read_token<0x1>() < button.release_tick) return true;
    button.pressed = 0;
    button.timing = 0;
    return false;
}

// Rises toward a source at `step` a frame, and follows it at once when it is
// within `near` of the shown value or below it.
inline double chase(double shown, double source, double near, double step) {
    return source - near > shown ? shown + step : source;
}

}  // namespace qerolint
