// What the two HSIs share: the element chain, the knobs and the DME window
// click, and drawing the state the main HSI computes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "flight/flight_instruments.h"
#include "flight/flight_state.h"
#include "frame/frame_state.h"
#include "frame/gauge.h"

namespace qerolint {

QEROLINT_ELEMENT_NAMES_AS(hsi_element_names,
    hsi_background,
    hsi_card,
    hsi_course_arrow,
    hsi_nav_off_flag,
    hsi_from_triangle,
    hsi_to_triangle,
    hsi_deviation_bar_image,
    hsi_gs_scale,
    hsi_gs_pointer_image,
    hsi_gs_flag,
    hsi_heading_bug_image,
    hsi_aircraft_symbol,
    hsi_course_hundreds,
    hsi_course_tens,
    hsi_course_units,
    hsi_miles_legend,
    hsi_dme_hundreds,
    hsi_dme_tens,
    hsi_dme_units,
    hsi_dme2_legend,
    hsi_dme_cover,
    hsi_course_knob_plain,
    hsi_course_knob_lit,
    hsi_heading_knob_plain,
    hsi_heading_knob_lit,
    hsi_off_flag,
    hsi_gps_annunciator,
    hsi_bug_hundreds,
    hsi_bug_tens,
    hsi_bug_units,
);

double QEROLINT_HOST_CALL hsi_card_rotation(Element*);
double QEROLINT_HOST_CALL hsi_course_needle(Element*);
double QEROLINT_HOST_CALL hsi_deviation_offset(Element*);
double QEROLINT_HOST_CALL hsi_deviation_rotation(Element*);
double QEROLINT_HOST_CALL hsi_gs_offset(Element*);
double QEROLINT_HOST_CALL hsi_bug_needle(Element*);
double QEROLINT_HOST_CALL hsi_course_knob_rotation(Element*);
double QEROLINT_HOST_CALL hsi_heading_knob_rotation(Element*);
double QEROLINT_HOST_CALL hsi_course_hundreds_digit(Element*);
double QEROLINT_HOST_CALL hsi_course_tens_digit(Element*);
double QEROLINT_HOST_CALL hsi_course_units_digit(Element*);
double QEROLINT_HOST_CALL hsi_dme_hundreds_digit(Element*);
double QEROLINT_HOST_CALL hsi_dme_tens_digit(Element*);
double QEROLINT_HOST_CALL hsi_dme_units_digit(Element*);
double QEROLINT_HOST_CALL hsi_bug_hundreds_digit(Element*);
double QEROLINT_HOST_CALL hsi_bug_tens_digit(Element*);
double QEROLINT_HOST_CALL hsi_bug_units_digit(Element*);

int32_t QEROLINT_HOST_CALL hsi_course_down_1(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL hsi_course_up_1(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL hsi_course_down_10(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL hsi_course_up_10(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL hsi_bug_down_1(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL hsi_bug_up_1(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL hsi_bug_down_10(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL hsi_bug_up_10(const Point*, uint32_t);
int32_t QEROLINT_HOST_CALL hsi_dme_window_click(const Point*, uint32_t);

bool hsi_gps_annunciated();

// The chain, the same on both HSIs.
#define QEROLINT_HSI_ELEMENTS                                                              \
    background_image(),                                                                    \
    sprite(105, 105, no_offset, no_offset, hsi_card_rotation),                             \
    needle(105, 105, hsi_course_needle, compass_scale),                                    \
    needle(105, 105, hsi_course_needle, compass_scale),                                    \
    needle(105, 105, hsi_course_needle, compass_scale),                                    \
    needle(105, 105, hsi_course_needle, compass_scale),                                    \
    sprite(105, 105, hsi_deviation_offset, no_offset, hsi_deviation_rotation),             \
    icon(186, 45, Initially::hidden),                                                      \
    moving_image(188, 45, no_offset, hsi_gs_offset),                                       \
    icon(186, 90, Initially::hidden),                                                      \
    needle(105, 105, hsi_bug_needle, compass_scale),                                       \
    icon(95, 95),                                                                          \
    moving_image(140, 8, no_offset, hsi_course_hundreds_digit),                            \
    moving_image(152, 8, no_offset, hsi_course_tens_digit),                                \
    moving_image(164, 8, no_offset, hsi_course_units_digit),                               \
    icon(8, 30, Initially::hidden),                                                        \
    moving_image(8, 8, no_offset, hsi_dme_hundreds_digit),                                 \
    moving_image(20, 8, no_offset, hsi_dme_tens_digit),                                    \
    moving_image(32, 8, no_offset, hsi_dme_units_digit),                                   \
    icon(44, 30, Initially::hidden),                                                       \
    icon(6, 6, Initially::hidden),                                                         \
    sprite(30, 180, no_offset, no_offset, hsi_course_knob_rotation),                       \
    sprite(30, 180, no_offset, no_offset, hsi_course_knob_rotation),                       \
    sprite(180, 180, no_offset, no_offset, hsi_heading_knob_rotation),                     \
    sprite(180, 180, no_offset, no_offset, hsi_heading_knob_rotation),                     \
    icon(60, 60, Initially::hidden),                                                       \
    icon(140, 60, Initially::hidden),                                                      \
    moving_image(140, 190, no_offset, hsi_bug_hundreds_digit),                             \
    moving_image(152, 190, no_offset, hsi_bug_tens_digit),                                 \
    moving_image(164, 190, no_offset, hsi_bug_units_digit)

// The knobs' quarters repeat while held; the DME window takes single clicks.
#define QEROLINT_HSI_AREAS                                                  \
    areas_open(),                                                           \
    area(0, 150, 30, 30, cursor_down, mouse_left_repeat, hsi_course_down_1),    \
    area(30, 150, 30, 30, cursor_up, mouse_left_repeat, hsi_course_up_1),       \
    area(0, 180, 30, 30, cursor_down, mouse_left_repeat, hsi_course_down_10),   \
    area(30, 180, 30, 30, cursor_up, mouse_left_repeat, hsi_course_up_10),      \
    area(150, 150, 30, 30, cursor_down, mouse_left_repeat, hsi_bug_down_1),     \
    area(180, 150, 30, 30, cursor_up, mouse_left_repeat, hsi_bug_up_1),         \
    area(150, 180, 30, 30, cursor_down, mouse_left_repeat, hsi_bug_down_10),    \
    area(180, 180, 30, 30, cursor_up, mouse_left_repeat, hsi_bug_up_10),        \
    hand_area(0, 0, 60, 40, hsi_dme_window_click),                          \
    areas_close(), areas_end()

// Draws the display states of the main HSI.
template <std::size_t N>
void show_hsi(GaugeGraphics<N>& graphics) {
    show(graphics, hsi_to_triangle, hsi_to_shown != 0);
    show(graphics, hsi_from_triangle, hsi_from_shown != 0);
    show(graphics, hsi_gs_flag, hsi_gs_flag_shown != 0);
    show(graphics, hsi_gs_scale, hsi_gs_scale_shown != 0);
    show(graphics, hsi_nav_off_flag, hsi_nav_off_shown != 0);
    const bool window_open = hsi_dme_mode == 1 || hsi_dme_mode == 2;
    show(graphics, hsi_miles_legend, window_open);
    show(graphics, hsi_dme2_legend, hsi_dme_mode == 2);
    for (std::size_t drum : {hsi_dme_hundreds, hsi_dme_tens, hsi_dme_units}) show(graphics, drum, window_open);
    show(graphics, hsi_dme_cover, window_open && hsi_dme_cover_shown != 0);
    show(graphics, hsi_off_flag, hsi_off_flag_shown != 0);
    for (std::size_t drum : {hsi_bug_hundreds, hsi_bug_tens, hsi_bug_units}) {
        show(graphics, drum, hsi_bug_readout_shown != 0);
    }
    show(graphics, hsi_gps_annunciator, hsi_gps_annunciated());
    const bool lit = panel_night_lit != 0;
    show(graphics, hsi_course_knob_plain, !lit);
    show(graphics, hsi_course_knob_lit, lit);
    show(graphics, hsi_heading_knob_plain, !lit);
    show(graphics, hsi_heading_knob_lit, lit);
}

}  // namespace qerolint
