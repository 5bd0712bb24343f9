// The throttle quadrant: clicks move the host's throttles to fixed steps, and
// each lever is drawn where the host's throttle stands, with its own picture
// in the reverse range.
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "fuel/fuel_gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, lever1_forward, lever1_reverse, knob1, lever2_forward, lever2_reverse, knob2);

template <auto& Position>
double QEROLINT_HOST_CALL lever_offset(Element*) {
    return static_cast<double>(Position);
}

constexpr ListedElement lever(int32_t x, ValueCallback vertical) { return moving_image(x, 0, no_offset, vertical); }

QEROLINT_GAUGE_ELEMENTS(eng_throttles, background_image(),
                        lever(5, lever_offset<throttle1_lever_disp>),
                        lever(5, lever_offset<throttle1_lever_disp>),
                        lever(5, lever_offset<throttle1_lever_disp>),
                        lever(60, lever_offset<throttle2_lever_disp>),
                        lever(60, lever_offset<throttle2_lever_disp>),
                        lever(60, lever_offset<throttle2_lever_disp>));

constexpr double full_throttle = 16384.0;

// 164 at idle, plus the magnitude / 100 in either range. Beyond full travel
// the lever rests at its stop.
int32_t lever_position(double throttle) {
    return 164 + truncate_to<int32_t>(limited(std::fabs(throttle), 0.0, full_throttle) / 100.0);
}

void update() {
    const double throttle1 = read_token<0x80>();
    const double throttle2 = read_token<0xA3>();

    // A burning engine 1 has its throttle taken by the fire logic: its lever
    // shows engine 2's, and idle once the bottle has been fired.
    if (eng1_fire == 1) {
        throttle1_lever_disp = lever_position(throttle2);
    } else if (eng1_extinguished == 1) {
        throttle1_lever_disp = 164;
    } else {
        throttle1_lever_disp = lever_position(throttle1);
    }
    throttle2_lever_disp = lever_position(throttle2);

    show(graphics, lever1_forward, !(throttle1 < 0.0));
    show(graphics, lever1_reverse, throttle1 < 0.0);
    show(graphics, knob1, true);
    show(graphics, lever2_forward, !(throttle2 < 0.0));
    show(graphics, lever2_reverse, throttle2 < 0.0);
    show(graphics, knob2, true);
}

template <uint32_t Event, uint32_t Param>
int32_t QEROLINT_HOST_CALL send_throttle(const Point*, uint32_t) {
    send_key_event(Event, Param);
    return 0;
}

constexpr int32_t column_width = 55;
constexpr int32_t step_height = 30;

// One lever's column of eleven areas, full at the top to idle at the bottom.
template <int32_t Column, uint32_t Full, uint32_t Set, uint32_t Idle>
constexpr MouseArea step_area(int32_t step) {
    const int32_t x = Column * column_width;
    const int32_t y = step * step_height;
    switch (step) {
        case 0: return area(x, y, column_width, step_height, cursor_up, mouse_left, send_throttle<Full, 0>);
        case 1: return hand_area(x, y, column_width, step_height, send_throttle<Set, 14746>);
        case 2: return hand_area(x, y, column_width, step_height, send_throttle<Set, 13107>);
        case 3: return hand_area(x, y, column_width, step_height, send_throttle<Set, 11469>);
        case 4: return hand_area(x, y, column_width, step_height, send_throttle<Set, 9830>);
        case 5: return hand_area(x, y, column_width, step_height, send_throttle<Set, 8192>);
        case 6: return hand_area(x, y, column_width, step_height, send_throttle<Set, 6554>);
        case 7: return hand_area(x, y, column_width, step_height, send_throttle<Set, 4915>);
        case 8: return hand_area(x, y, column_width, step_height, send_throttle<Set, 3277>);
        case 9: return hand_area(x, y, column_width, step_height, send_throttle<Set, 1638>);
        default: return area(x, y, column_width, step_height, cursor_down, mouse_left, send_throttle<Idle, 0>);
    }
}

#define ENGINE1_STEP(step) step_area<0, 0x101AB, 0x1011C, 0x101AF>(step)
#define ENGINE2_STEP(step) step_area<1, 0x101B0, 0x1011D, 0x101B4>(step)

constinit MouseArea areas[] = {
    areas_open(),
    ENGINE1_STEP(0), ENGINE1_STEP(1), ENGINE1_STEP(2), ENGINE1_STEP(3), ENGINE1_STEP(4), ENGINE1_STEP(5),
    ENGINE1_STEP(6), ENGINE1_STEP(7), ENGINE1_STEP(8), ENGINE1_STEP(9), ENGINE1_STEP(10),
    ENGINE2_STEP(0), ENGINE2_STEP(1), ENGINE2_STEP(2), ENGINE2_STEP(3), ENGINE2_STEP(4), ENGINE2_STEP(5),
    ENGINE2_STEP(6), ENGINE2_STEP(7), ENGINE2_STEP(8), ENGINE2_STEP(9), ENGINE2_STEP(10),
    areas_close(), areas_end(),
};

#undef ENGINE1_STEP
#undef ENGINE2_STEP

}  // namespace

QEROLINT_GAUGE(eng_throttles, on_update<update>, areas)

}  // namespace qerolint
