// Rolling digit drums: the radio and transponder windows show each digit on a
// strip that creeps a quarter face per frame toward the face it should show,
// and across the wrap between the top face and 0 rather than through every
// face.
#pragma once

#include <cstdint>

#include "frame/gauge.h"

namespace qerolint {

// One frame of a drum with `faces` faces showing `shown` (in faces) toward
// face `target` (0 .. faces - 1). Returns the new position.
inline double roll_drum(double& shown, int target, int faces) {
    const double top = faces - 0.1;
    if (shown - target <= 0.2 && target - shown <= 0.2) {
        shown = target;
    } else if (shown < target - 0.2) {
        // From near 0 to the top face the drum rolls backward over the wrap.
        shown = (target == faces - 1 && shown < 0.2) ? top : shown + 0.25;
    } else if (target == 0 && shown > faces - 1.1) {
        // From the top face to 0 it rolls on forward over the wrap.
        shown += 0.25;
        if (shown >= top) shown = 0.0;
    } else {
        shown -= 0.25;
    }
    return shown;
}

// A decoded digit kept to the faces its drum has, whatever the host sent.
inline int drum_face(uint32_t digit, int faces) {
    return digit < static_cast<uint32_t>(faces) ? static_cast<int>(digit) : faces - 1;
}

constexpr ListedElement drum(int32_t x, int32_t y, ValueCallback roll, Initially state = Initially::shown) {
    ListedElement made = moving_image(x, y, no_offset, roll);
    made.header.image_flags = static_cast<uint32_t>(state);
    return made;
}

// A window of drums: the face each should show and where each stands.
template <int N>
struct DrumWindow {
    uint8_t target[N];
    double shown[N];
};

// The value callback of drum I of a window whose drums have Faces faces.
template <auto& Window, int I, int Faces>
double QEROLINT_HOST_CALL roll_window_drum(Element*) {
    return roll_drum(Window.shown[I], Window.target[I], Faces);
}

// A repeating area, as knobs held down are.
constexpr MouseArea repeat_area(int32_t x, int32_t y, int32_t width, int32_t height, CursorCode cursor,
                                MouseHandler handler) {
    return area(x, y, width, height, cursor, mouse_left_repeat, handler);
}

}  // namespace qerolint
