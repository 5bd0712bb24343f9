// What the two EPR indicators share: the needle following the engine's EPR
// named variable, the EPR index set by two repeating areas and its three
// digit drums.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engines/engine_gauges.h"
#include "engines/engines_state.h"
#include "frame/state.h"

namespace qerolint {

constexpr double epr_index_low = 100.0;
constexpr double epr_index_high = 250.0;

struct EprIndicator {
    double& needle;           // EPR x 100, shown
    double& target;           // read one update before the needle follows it
    double& index;            // EPR index x 100
    double (&drum_shown)[3];  // the drums' positions, in digits
    const char* named_var;
};

// Both indicators' element chains.
QEROLINT_ELEMENT_NAMES_AS(epr_element_names,
    epr_background,
    epr_needle,
    epr_index_needle,
    epr_hundreds_drum,
    epr_tens_drum,
    epr_units_drum,
);

// One drum rolling toward its digit; top is the drum's highest digit.
void roll_drum(double& shown, int32_t digit, int32_t top, bool jumps_far);

void update_epr(const EprIndicator& epr);

// The drums' vertical offsets, in digits.
template <auto& Shown, std::size_t Drum>
double QEROLINT_HOST_CALL drum_position(Element*) {
    return Shown[Drum];
}

// The index areas under the drums, repeating while held.
template <auto& Index>
int32_t QEROLINT_HOST_CALL lower_index(const Point*, uint32_t) {
    Index = limited(Index - 1.0, epr_index_low, epr_index_high);
    return 0;
}

template <auto& Index>
int32_t QEROLINT_HOST_CALL raise_index(const Point*, uint32_t) {
    Index = limited(Index + 1.0, epr_index_low, epr_index_high);
    return 0;
}

#define QEROLINT_EPR_STATE(X)         \
    X(double, epr_target, 0.0)        \
    X(double, epr_index, 200.0)

// One EPR indicator: the displayed EPR it writes and the named variable it
// follows. Its drums start on the index's digits.
#define QEROLINT_EPR_GAUGE(gauge_name, needle_value, named_var)                                \
    namespace {                                                                              \
    QEROLINT_PRIVATE_STATE(QEROLINT_EPR_STATE)                                               \
    double drum_shown[3] = {2.0, 0.0, 0.0};                                                  \
    void restore_drums() {                                                                   \
        drum_shown[0] = 2.0;                                                                 \
        drum_shown[1] = 0.0;                                                                 \
        drum_shown[2] = 0.0;                                                                 \
    }                                                                                        \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, epr_element_names, background_image(),         \
                                  meter_needle<needle_value, 0, 250, 270>(54, 54),           \
                                  meter_needle<epr_index, 100, 250, 270>(54, 54),            \
                                  moving_image(34, 80, no_offset, drum_position<drum_shown, 0>), \
                                  moving_image(48, 80, no_offset, drum_position<drum_shown, 1>), \
                                  moving_image(62, 80, no_offset, drum_position<drum_shown, 2>)); \
    constexpr EprIndicator indicator{needle_value, epr_target, epr_index, drum_shown, named_var}; \
    void update() { update_epr(indicator); }                                                 \
    constinit MouseArea areas[] = {                                                          \
        areas_open(),                                                                        \
        area(34, 96, 20, 12, cursor_down, mouse_left_repeat, lower_index<epr_index>),        \
        area(56, 96, 20, 12, cursor_up, mouse_left_repeat, raise_index<epr_index>),          \
        areas_close(), areas_end(),                                                          \
    };                                                                                       \
    }                                                                                        \
    QEROLINT_GAUGE_DESCRIPTOR(gauge_name, graphics, graphics_element_names, on_update<update>, areas) \
    void restore_##gauge_name() {                                                            \
        restore_elements(graphics);                                                          \
        restore_private_state();                                                             \
        restore_drums();                                                                     \
    }

}  // namespace qerolint
