// The two airspeed indicators share their dial, needles, bugs and the bug,
// speed-button areas: the small one is the large one without the readout.
#pragma once

#include <cstdint>

#include "flight/flight_state.h"
#include "frame/gauge.h"

namespace qerolint {

// The speed scale is closer at both ends than in the take-off and approach
// range; the bugs ride the same scale from 80 kt.
inline constexpr DialMark airspeed_scale[] = {
    {0, 0},     {60, 15},   {70, 25},   {80, 40},   {100, 70},  {120, 100}, {130, 115}, {140, 130}, {160, 160},
    {170, 175}, {180, 190}, {190, 205}, {200, 220}, {250, 260}, {300, 290}, {350, 320}, {400, 345}};
inline constexpr DialMark airspeed_bug_scale[] = {
    {80, 40},   {100, 70},  {120, 100}, {130, 115}, {140, 130}, {160, 160},
    {170, 175}, {180, 190}, {190, 205}, {200, 220}, {250, 260}};

inline constexpr int32_t airspeed_pivot = 103;

constexpr ListedElement airspeed_needle() {
    return needle(airspeed_pivot, airspeed_pivot, clamped_needle<ias_needle_kt, 0, 400>, airspeed_scale);
}
constexpr ListedElement vmo_needle() {
    return needle(airspeed_pivot, airspeed_pivot, clamped_needle<vmo_needle_kt, 0, 400>, airspeed_scale);
}
constexpr ListedElement low_bug() {
    return needle(airspeed_pivot, airspeed_pivot, clamped_needle<ias_bug_low, 80, 250>, airspeed_bug_scale);
}
constexpr ListedElement high_bug() {
    return needle(airspeed_pivot, airspeed_pivot, clamped_needle<ias_bug_high, 80, 250>, airspeed_bug_scale);
}
constexpr ListedElement reference_bug() {
    return needle(airspeed_pivot, airspeed_pivot, clamped_needle<ias_bug_ref, 90, 250>, airspeed_bug_scale);
}

// The upper bug stays at least 3 kt above the lower one: moving one bug
// into the other pushes it along.
inline int32_t QEROLINT_HOST_CALL lower_bug_down(const Point*, uint32_t) {
    ias_bug_low = ias_bug_low > 80 ? ias_bug_low - 1 : 80;
    return 0;
}

inline int32_t QEROLINT_HOST_CALL lower_bug_up(const Point*, uint32_t) {
    ias_bug_low = ias_bug_low >= 247 ? 247 : ias_bug_low + 1;
    if (ias_bug_high < ias_bug_low + 3) ias_bug_high = ias_bug_low + 3;
    return 0;
}

inline int32_t QEROLINT_HOST_CALL upper_bug_down(const Point*, uint32_t) {
    ias_bug_high = ias_bug_high < 84 ? 83 : ias_bug_high - 1;
    if (ias_bug_low + 3 > ias_bug_high) ias_bug_low = ias_bug_high - 3;
    return 0;
}

inline int32_t QEROLINT_HOST_CALL upper_bug_up(const Point*, uint32_t) {
    ias_bug_high = ias_bug_high < 250 ? ias_bug_high + 1 : 250;
    return 0;
}

inline int32_t QEROLINT_HOST_CALL takeoff_speeds(const Point*, uint32_t) {
    ias_takeoff_bugs_req = 1;
    return 0;
}

inline int32_t QEROLINT_HOST_CALL landing_speeds(const Point*, uint32_t) {
    ias_landing_bugs_req = 1;
    return 0;
}

// The bug knobs (upper corners, held to repeat) and the speed buttons (lower
// corners), on the 206-pixel dial.
#define QEROLINT_AIRSPEED_AREAS                                                \
    area(0, 0, 30, 50, cursor_down, mouse_left_repeat, lower_bug_down),        \
    area(30, 0, 30, 50, cursor_up, mouse_left_repeat, lower_bug_up),           \
    area(146, 0, 30, 50, cursor_down, mouse_left_repeat, upper_bug_down),      \
    area(176, 0, 30, 50, cursor_up, mouse_left_repeat, upper_bug_up),          \
    hand_area(0, 156, 50, 50, takeoff_speeds),                                 \
    hand_area(156, 156, 50, 50, landing_speeds)

}  // namespace qerolint
