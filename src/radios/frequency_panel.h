// What the VHF COMM and NAV control panels share: a five-drum frequency
// window following the host's BCD frequency, and two dual knobs whose halves
// send the host's whole-MHz and fraction steps.
#pragma once

#include <cstdint>

#include "electrical/electrical_state.h"
#include "radios/drum.h"

namespace qerolint {

QEROLINT_ELEMENT_NAMES_AS(frequency_element_names, frequency_background, drum_leading_one, drum_tens, drum_units,
                          drum_tenths, drum_hundredths);

// The leading 1, tens, units, tenths, and the 00/25/50/75 drum.
using FrequencyWindow = DrumWindow<5>;
inline constexpr int frequency_drum_faces[5] = {4, 10, 10, 10, 4};

// The faces for a BCD frequency such as 0x2272 (122.725 MHz).
void decode_frequency(FrequencyWindow& window, double bcd);

// The drums of one window, left to right, at (x, y) and 12 pixels apart.
#define QEROLINT_FREQUENCY_DRUMS(window, x, y)                                      \
    drum((x), (y), roll_window_drum<window, 0, frequency_drum_faces[0]>),          \
        drum((x) + 12, (y), roll_window_drum<window, 1, frequency_drum_faces[1]>), \
        drum((x) + 24, (y), roll_window_drum<window, 2, frequency_drum_faces[2]>), \
        drum((x) + 36, (y), roll_window_drum<window, 3, frequency_drum_faces[3]>), \
        drum((x) + 48, (y), roll_window_drum<window, 4, frequency_drum_faces[4]>)

// The radios are tuned only while PP.11 ESSENTIAL is powered.
template <uint32_t Event>
int32_t QEROLINT_HOST_CALL tune_when_powered(const Point*, uint32_t) {
    if (bus_pp11_ess_powered) send_key_event(Event, 0);
    return 0;
}

// A dual knob 33 x 27 at (x, y): upper half up, lower half down.
#define QEROLINT_DUAL_KNOB(x, y, up_event, down_event)                                \
    repeat_area((x), (y), 33, 13, cursor_up, tune_when_powered<up_event>), \
        repeat_area((x), (y) + 13, 33, 14, cursor_down, tune_when_powered<down_event>)

}  // namespace qerolint
