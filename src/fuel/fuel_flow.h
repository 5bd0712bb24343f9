// What the two fuel-flow and fuel-used indicators share: the flow needle
// and the five drums of the FUEL USED KILOGRAMS counter.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/gauge.h"
#include "frame/state.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {

// The flow needle's motion toward the host's flow (lb/h), kg/h, once per
// draw; runs down without power.
double move_flow_needle(double& shown, double host_flow_lb_per_hour);

// Drum d (0 units .. 4 ten-thousands) of a counter of `used` kg, 0..10 on
// its digit strip: each drum turns during the last kilogram before its carry.
double counter_drum(double used, int drum);

template <auto& Used, int Drum>
double QEROLINT_HOST_CALL drum_offset(Element*) {
    return counter_drum(Used, Drum);
}

QEROLINT_ELEMENT_NAMES_AS(flow_element_names, flow_background, flow_needle, drum_ten_thousands, drum_thousands,
                          drum_hundreds, drum_tens, drum_units);

// 0 at the lower right rising clockwise to 5.5 at the upper right.
inline constexpr DialMark flow_dial[] = {{0.0, 135.0}, {5500.0, 405.0}};

// The flow gauges' tooltip.
inline constexpr uint32_t flow_help_id = 0xAB28;

#define QEROLINT_FLOW_ELEMENTS(gauge_name, flow_callback, used)                                          \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, flow_element_names, background_image(),                   \
                                  needle(120, 110, flow_callback, flow_dial),                          \
                                  moving_image(60, 180, no_offset, drum_offset<used, 4>),              \
                                  moving_image(84, 180, no_offset, drum_offset<used, 3>),              \
                                  moving_image(108, 180, no_offset, drum_offset<used, 2>),             \
                                  moving_image(132, 180, no_offset, drum_offset<used, 1>),             \
                                  moving_image(156, 180, no_offset, drum_offset<used, 0>))

QEROLINT_ELEMENT_NAMES_AS(reset_element_names, reset_background, reset_pressed);

#define QEROLINT_RESET_STATE(X) X(PushButton, button, {})

// One RESET button of a fuel-used counter: its request and the counter gauge
// that reads it. The request lives for one frame: the counter must be updated
// before this button to see it. The button clears it every frame, not only
// the first of a press: a press held past its release would otherwise leave a
// request that zeroes the counter for good. Repeated while held.
#define QEROLINT_RESET_GAUGE(gauge_name, request, counter_gauge)                                \
    namespace {                                                                                \
    QEROLINT_PRIVATE_STATE(QEROLINT_RESET_STATE)                                               \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, reset_element_names, background_image(),         \
                                  icon(0, 0, Initially::hidden));                              \
    void update() {                                                                            \
        show(graphics, reset_pressed, update_push_button(button));                             \
        request = 0;                                                                           \
    }                                                                                          \
    int32_t QEROLINT_HOST_CALL press(const Point*, uint32_t) {                                 \
        request = 1;                                                                           \
        button.pressed = 1;                                                                    \
        return 0;                                                                              \
    }                                                                                          \
    constinit MouseArea areas[] = {                                                            \
        areas_open(),                                                                          \
        area(0, 0, 28, 32, cursor_hand, mouse_left_repeat, press),                             \
        areas_close(), areas_end(),                                                            \
    };                                                                                         \
    }                                                                                          \
    static_assert(gauge_index::counter_gauge < gauge_index::gauge_name, "the counter must see the request first"); \
    QEROLINT_GAUGE_WITH_STATE(gauge_name, on_update<update>, areas)

}  // namespace qerolint
