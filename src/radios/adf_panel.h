// What the two ADF control panels share: three frequency knobs, the tenths
// mode, the ON/OFF and SHARP/BROAD switches and a five-drum window following
// the frequency the host's calculator reports.
#pragma once

#include <cstddef>
#include <cstdint>

#include "radios/drum.h"
#include "radios/radios_state.h"

namespace qerolint {

// Both chains, in order; the second panel adds the marker over its window
// area.
#define QEROLINT_ADF_ELEMENTS                                                                              \
    adf_background, adf_drum_thousands, adf_drum_hundreds, adf_drum_tens, adf_drum_units, adf_drum_tenths, \
        adf_on_off_up, adf_on_off_down, adf_sharp_broad_up, adf_sharp_broad_down
#define QEROLINT_ADF_TEXT(...) #__VA_ARGS__
#define QEROLINT_ADF_NAMES(...) QEROLINT_ADF_TEXT(__VA_ARGS__)
enum : std::size_t { QEROLINT_ADF_ELEMENTS, adf_window_marker };
inline constexpr char adf1_element_names[] = QEROLINT_ADF_NAMES(QEROLINT_ADF_ELEMENTS);
inline constexpr char adf2_element_names[] = QEROLINT_ADF_NAMES(QEROLINT_ADF_ELEMENTS, adf_window_marker);

// Thousands (blank or 1), hundreds, tens, units, tenths.
using AdfWindow = DrumWindow<5>;
inline constexpr int adf_drum_faces[5] = {2, 10, 10, 10, 10};

enum AdfKnob : int { adf_100_khz = 0, adf_10_khz = 1, adf_1_khz = 2, adf_tenths = 3 };

struct AdfPanel {
    const char* frequency_expression;
    uint32_t up_event[4];     // by AdfKnob
    uint32_t down_event[4];
    uint8_t& tenths_mode;
    uint8_t& on_off_sw;
    uint8_t& sharp_broad_sw;
    uint8_t& tenths_request;
    uint8_t& tenths_shown;
    double& tenths_time;
};

// The drum faces for a frequency in kHz, such as 1234.5.
void decode_adf_frequency(AdfWindow& window, double khz);

// One frame: the window follows the host and the tenths drum shows for 100
// ticks after its last request.
void update_adf_panel(const AdfPanel& panel, AdfWindow& window);

// A knob area: the 1 kHz knob works on tenths while the tenths mode is on.
// The frequency is the host's to change, with or without power.
template <const AdfPanel& Panel, AdfKnob Knob, bool Up>
int32_t QEROLINT_HOST_CALL turn_adf_knob(const Point*, uint32_t) {
    AdfKnob knob = Knob;
    if (knob == adf_1_khz && Panel.tenths_mode) {
        knob = adf_tenths;
        Panel.tenths_request = 1;
    }
    send_key_event(Up ? Panel.up_event[knob] : Panel.down_event[knob], 0);
    return 0;
}

template <const AdfPanel& Panel>
int32_t QEROLINT_HOST_CALL toggle_tenths_mode(const Point*, uint32_t) {
    Panel.tenths_mode = Panel.tenths_mode ? 0 : 1;
    if (Panel.tenths_mode) Panel.tenths_request = 1;
    return 0;
}

template <std::size_t N>
void show_adf_panel(GaugeGraphics<N>& graphics, const AdfPanel& panel) {
    show(graphics, adf_drum_tenths, panel.tenths_shown != 0);
    show_position(graphics, panel.on_off_sw, {adf_on_off_down, adf_on_off_up});
    show_position(graphics, panel.sharp_broad_sw, {adf_sharp_broad_down, adf_sharp_broad_up});
}

// The drums of one window, left to right, at (x, y) and 8 pixels apart.
#define QEROLINT_ADF_DRUMS(window, x, y)                                      \
    drum((x), (y), roll_window_drum<window, 0, adf_drum_faces[0]>),          \
        drum((x) + 8, (y), roll_window_drum<window, 1, adf_drum_faces[1]>),  \
        drum((x) + 16, (y), roll_window_drum<window, 2, adf_drum_faces[2]>), \
        drum((x) + 24, (y), roll_window_drum<window, 3, adf_drum_faces[3]>), \
        drum((x) + 32, (y), roll_window_drum<window, 4, adf_drum_faces[4]>, Initially::hidden)

// The three knobs (two 25 x 33 halves each: left down, right up), the
// window that toggles the tenths mode, and the two switches.
#define QEROLINT_ADF_AREAS(panel, on_off, sharp_broad)                                              \
    repeat_area(4, 24, 25, 33, cursor_down, turn_adf_knob<panel, adf_100_khz, false>),              \
        repeat_area(29, 24, 25, 33, cursor_up, turn_adf_knob<panel, adf_100_khz, true>),            \
        repeat_area(56, 24, 25, 33, cursor_down, turn_adf_knob<panel, adf_10_khz, false>),          \
        repeat_area(81, 24, 25, 33, cursor_up, turn_adf_knob<panel, adf_10_khz, true>),             \
        repeat_area(108, 24, 25, 33, cursor_down, turn_adf_knob<panel, adf_1_khz, false>),          \
        repeat_area(133, 24, 25, 33, cursor_up, turn_adf_knob<panel, adf_1_khz, true>),             \
        hand_area(60, 4, 42, 18, toggle_tenths_mode<panel>),                                        \
        area(162, 24, 28, 13, cursor_up, mouse_left, switch_click<on_off, 1>),                      \
        area(162, 37, 28, 13, cursor_down, mouse_left, switch_click<on_off, 0>),                    \
        area(162, 54, 28, 13, cursor_up, mouse_left, switch_click<sharp_broad, 1>),                 \
        area(162, 67, 28, 13, cursor_down, mouse_left, switch_click<sharp_broad, 0>)

// The second radio panel window, which the ADF 2 panel and its small copy open.
inline constexpr uint32_t second_radio_window = 0x2747;

inline int32_t QEROLINT_HOST_CALL toggle_second_radio_window(const Point*, uint32_t) {
    return toggle_panel_window(second_radio_window);
}

}  // namespace qerolint
