// The two radio altimeters share their dial, lamps and controls; the first
// runs the set, the second repeats what the first shows.
#pragma once

#include <cstdint>

#include "electrical/electrical_state.h"
#include "flight/flight_state.h"
#include "frame/gauge.h"

namespace qerolint {

QEROLINT_ELEMENT_NAMES_AS(radio_altimeter_element_names, ralt_background, ralt_pointer, ralt_dh_bug,
                          ralt_off_flag, ralt_warmup_lamp, ralt_dh_lamp, ralt_test_lamp);

inline constexpr DialMark radio_height_scale[] = {
    {0, 0},     {50, 20},   {100, 40},  {150, 60},  {200, 80},   {250, 100},  {300, 115},  {500, 150},
    {600, 165}, {700, 180}, {800, 195}, {900, 210}, {1000, 225}, {1500, 270}, {2000, 300}, {2750, 330}};

#define QEROLINT_RADIO_ALTIMETER_ELEMENTS                                                    \
    background_image(), needle(105, 105, clamped_needle<ralt_needle_ft, 0, 2750>, radio_height_scale), \
        needle(105, 105, clamped_needle<ralt_dh_ft, 0, 2500>, radio_height_scale),          \
        icon(80, 130, Initially::shown), icon(40, 60, Initially::hidden),                   \
        icon(150, 60, Initially::hidden), icon(95, 12, Initially::hidden)

template <std::size_t N>
void show_radio_altimeter_lamps(GaugeGraphics<N>& graphics) {
    show(graphics, ralt_off_flag, ralt_off_flag_shown != 0);
    show(graphics, ralt_warmup_lamp, ralt_warmup_lamp_shown != 0);
    show(graphics, ralt_dh_lamp, ralt_dh_lamp_shown != 0);
    show(graphics, ralt_test_lamp, ralt_test_lamp_shown != 0);
}

inline int32_t QEROLINT_HOST_CALL ralt_switch_off(const Point*, uint32_t) {
    ralt_on = 0;
    return 0;
}

inline int32_t QEROLINT_HOST_CALL ralt_switch_on(const Point*, uint32_t) {
    if (ac26_bus_powered) ralt_on = 1;
    return 0;
}

inline int32_t QEROLINT_HOST_CALL ralt_lamp_test(const Point*, uint32_t) {
    if (ac26_bus_powered) {
        ralt_lamp_test_req = 1;
        ralt_test = 0;
    }
    return 0;
}

inline int32_t QEROLINT_HOST_CALL ralt_dh_lamp_test(const Point*, uint32_t) {
    if (ac26_bus_powered) ralt_dh_test_req = 1;
    return 0;
}

inline int32_t QEROLINT_HOST_CALL ralt_start_test(const Point*, uint32_t) {
    if (ac26_bus_powered) ralt_test = 1;
    return 0;
}

inline int32_t QEROLINT_HOST_CALL ralt_dh_down(const Point*, uint32_t) {
    ralt_dh_ft = ralt_dh_ft > 5 ? ralt_dh_ft - 5 : 0;
    return 0;
}

inline int32_t QEROLINT_HOST_CALL ralt_dh_up(const Point*, uint32_t) {
    ralt_dh_ft = ralt_dh_ft < 2495 ? ralt_dh_ft + 5 : 2500;
    return 0;
}

// Upper row OFF, lamp (lamp test), ON; TEST below the lamp; lower row
// DH - 5, DH lamp test, DH + 5.
#define QEROLINT_RADIO_ALTIMETER_AREAS                                   \
    hand_area(10, 10, 40, 25, ralt_switch_off),                          \
    hand_area(85, 10, 40, 25, ralt_lamp_test),                           \
    hand_area(160, 10, 40, 25, ralt_switch_on),                          \
    hand_area(85, 40, 40, 20, ralt_start_test),                          \
    area(10, 175, 40, 25, cursor_down, mouse_left_repeat, ralt_dh_down), \
    hand_area(85, 175, 40, 25, ralt_dh_lamp_test),                       \
    area(160, 175, 40, 25, cursor_up, mouse_left_repeat, ralt_dh_up)

}  // namespace qerolint
