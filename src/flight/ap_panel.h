// What the two autopilot mode panels share: the element chain, the buttons,
// the pitch wheel and turn knob, and the wheel picture timer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "flight/flight_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"

namespace qerolint {

QEROLINT_ELEMENT_NAMES_AS(ap_panel_element_names,
    ap_background,
    ap_labels,
    ap_wheel_dn,
    ap_wheel_neutral,
    ap_wheel_up,
    ap_turn_knob,
    ap_lamp_alt_hold,
    ap_lamp_glide,
    ap_lamp_loc_hold,
    ap_lamp_hdg_sel,
    ap_lamp_engage,
    ap_lamp_alt_soft,
    ap_lamp_loc_capt,
);

// The host autopilot is on when it reads exactly 1.0, off at exactly 0.0.
inline bool host_ap_on() { return last_token<0x67>() == 1.0; }
inline bool host_ap_off() { return last_token<0x67>() == 0.0; }

double QEROLINT_HOST_CALL ap_turn_knob_value(Element*);
inline constexpr DialMark ap_turn_knob_scale[] = {
    {-40.0, -135.0}, {-25.0, -90.0}, {-20.0, -72.0}, {-15.0, -54.0}, {-10.0, -36.0}, {-5.0, -18.0}, {0.0, 0.0},
    {5.0, 18.0},     {10.0, 36.0},   {15.0, 54.0},   {20.0, 72.0},   {25.0, 90.0},   {40.0, 135.0}};

#define QEROLINT_AP_PANEL_ELEMENTS                                                                    \
    background_image(), icon(0, 0, Initially::hidden), icon(10, 10, Initially::hidden), icon(10, 10), \
        icon(10, 10, Initially::hidden), needle(80, 50, ap_turn_knob_value, ap_turn_knob_scale),    \
        icon(165, 70, Initially::hidden), icon(120, 70, Initially::hidden),                         \
        icon(120, 40, Initially::hidden), icon(165, 10, Initially::hidden),                         \
        icon(120, 10, Initially::hidden), icon(165, 100, Initially::hidden),                        \
        icon(165, 40, Initially::hidden)

int32_t QEROLINT_HOST_CALL ap_turn_left(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL ap_turn_centre(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL ap_turn_right(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL ap_engage_button(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL ap_hdg_sel_button(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL ap_loc_hold_button(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL ap_loc_capt_button(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL ap_glide_button(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL ap_alt_hold_button(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL ap_alt_soft_button(const Point*, uint32_t);

// The pitch wheel changes the pitch reference by 0.4 degrees a click, and
// ends GLIDE P. and the altitude modes. Each panel rolls its own picture.
void ap_pitch_wheel(double change);

template <uint8_t& Request>
int32_t QEROLINT_HOST_CALL ap_pitch_wheel_dn(const Point*, uint32_t) {
    Request = 1;
    ap_pitch_wheel(-0.4);
    return 0;
}

template <uint8_t& Request>
int32_t QEROLINT_HOST_CALL ap_pitch_wheel_up(const Point*, uint32_t) {
    Request = 1;
    ap_pitch_wheel(0.4);
    return 0;
}

#define QEROLINT_AP_PANEL_AREAS(dn_request, up_request)                  \
    areas_open(),                                                      \
    area(10, 10, 30, 40, cursor_up, mouse_left, ap_pitch_wheel_dn<dn_request>),  \
    area(10, 50, 30, 40, cursor_down, mouse_left, ap_pitch_wheel_up<up_request>), \
    hand_area(50, 30, 20, 40, ap_turn_left),                           \
    hand_area(70, 30, 20, 40, ap_turn_centre),                         \
    hand_area(90, 30, 20, 40, ap_turn_right),                          \
    hand_area(120, 10, 40, 25, ap_engage_button),                      \
    hand_area(165, 10, 40, 25, ap_hdg_sel_button),                     \
    hand_area(120, 40, 40, 25, ap_loc_hold_button),                    \
    hand_area(165, 40, 40, 25, ap_loc_capt_button),                    \
    hand_area(120, 70, 40, 25, ap_glide_button),                       \
    hand_area(165, 70, 40, 25, ap_alt_hold_button),                    \
    hand_area(165, 100, 40, 25, ap_alt_soft_button),                   \
    areas_close(), areas_end()

// The wheel picture: a click shows the wheel rolled for 3 ticks.
struct WheelTimer {
    uint8_t& up_request;
    uint8_t& dn_request;
    uint8_t& running;
    uint32_t& until;
};

template <std::size_t N>
void roll_wheel_picture(GaugeGraphics<N>& graphics, const WheelTimer& timer) {
    const double tick = read_token<0x1>();
    if ((timer.dn_request || timer.up_request) && !timer.running) {
        timer.running = 1;
        timer.until = truncate_to<uint32_t>(tick + 3.0);
    } else if (timer.running && tick >= static_cast<double>(timer.until)) {
        timer.running = 0;
        timer.up_request = 0;
        timer.dn_request = 0;
    }
    const bool dn = timer.running && timer.dn_request;
    const bool up = timer.running && !dn && timer.up_request;
    show(graphics, ap_wheel_dn, dn);
    show(graphics, ap_wheel_up, up);
    show(graphics, ap_wheel_neutral, !dn && !up);
}

inline void stop_wheel_timer(const WheelTimer& timer) {
    timer.running = 0;
    timer.up_request = 0;
    timer.dn_request = 0;
    timer.until = 0;
}

}  // namespace qerolint
