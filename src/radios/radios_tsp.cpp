// The ATC transponder: four knobs step the host's code digit by digit, four
// drums show the code the host holds.
#include "frame/numeric.h"
#include "radios/drum.h"
#include "radios/radios_state.h"

namespace qerolint {
namespace {

// Octal digits: faces 0 to 7 (the strip ends with a second 0 for the wrap).
constexpr int code_faces = 8;

#define PRIVATE_STATE(X) X(DrumWindow<4>, window, {})
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, drum_thousands, drum_hundreds, drum_tens, drum_units);

QEROLINT_GAUGE_ELEMENTS(radios_tsp, background_image(), drum(70, 11, roll_window_drum<window, 0, code_faces>),
                        drum(83, 11, roll_window_drum<window, 1, code_faces>),
                        drum(96, 11, roll_window_drum<window, 2, code_faces>),
                        drum(109, 11, roll_window_drum<window, 3, code_faces>));

void update() {
    const uint32_t code = truncate_to<uint32_t>(read_token<0x26>());
    // A group beyond 7 cannot be an octal digit: the drum stops at 7.
    xpdr_digit_1000 = drum_face((code >> 12) & 0xF, code_faces);
    xpdr_digit_100 = drum_face((code >> 8) & 0xF, code_faces);
    xpdr_digit_10 = drum_face((code >> 4) & 0xF, code_faces);
    xpdr_digit_1 = drum_face(code & 0xF, code_faces);
    window.target[0] = static_cast<uint8_t>(xpdr_digit_1000);
    window.target[1] = static_cast<uint8_t>(xpdr_digit_100);
    window.target[2] = static_cast<uint8_t>(xpdr_digit_10);
    window.target[3] = static_cast<uint8_t>(xpdr_digit_1);
}

// With or without power, and silent.
template <uint32_t Event>
int32_t QEROLINT_HOST_CALL send_digit_step(const Point*, uint32_t) {
    send_key_event(Event, 0);
    return 0;
}

#define QEROLINT_CODE_KNOB(x, up_event, down_event)                               \
    repeat_area((x), 25, 25, 19, cursor_up, send_digit_step<up_event>), \
        repeat_area((x), 44, 25, 19, cursor_down, send_digit_step<down_event>)

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_CODE_KNOB(45, 0x10073, 0x10397),    // thousands
    QEROLINT_CODE_KNOB(70, 0x10074, 0x10398),    // hundreds
    QEROLINT_CODE_KNOB(95, 0x10075, 0x10399),    // tens
    QEROLINT_CODE_KNOB(120, 0x10076, 0x1039A),   // units
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(radios_tsp, on_update<update>, areas)

}  // namespace qerolint
