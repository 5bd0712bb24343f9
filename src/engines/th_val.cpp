// The throttle readout: each lever's position as three digits, shown for two
// seconds after a lever moves; a click switches the readout off (TH. VAL OFF)
// and back on.
#include <initializer_list>

#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "fuel/fuel_gauge.h"

namespace qerolint {
namespace {

enum : uint8_t { readout_automatic = 0, readout_off = 1, readout_switching_off = 2 };
enum : uint8_t { lever_still = 0, lever_moved = 1, lever_moved_again = 2 };

constexpr double display_ticks = 36.0;

#define PRIVATE_STATE(X)                   \
    X(int32_t, digit1_1, 0)                \
    X(int32_t, digit1_2, 0)                \
    X(int32_t, digit1_3, 0)                \
    X(int32_t, digit2_1, 0)                \
    X(int32_t, digit2_2, 0)                \
    X(int32_t, digit2_3, 0)                \
    X(int32_t, sample1, 0)                 \
    X(int32_t, sample2, 0)                 \
    X(uint8_t, sample_taken, 0)            \
    X(uint8_t, movement, lever_still)      \
    X(uint8_t, mode, readout_automatic)    \
    X(uint8_t, display_running, 0)         \
    X(double, display_deadline, 0.0)       \
    X(uint8_t, message_running, 0)         \
    X(double, message_deadline, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, drum1_1, drum1_2, drum1_3, drum2_1, drum2_2, drum2_3, off_message);

template <auto& Digit>
double QEROLINT_HOST_CALL digit_offset(Element*) {
    return static_cast<double>(Digit);
}

constexpr ListedElement drum(int32_t x, int32_t y, ValueCallback digit) {
    ListedElement made = moving_image(x, y, no_offset, digit);
    made.header.image_flags = image_hidden;
    return made;
}

QEROLINT_GAUGE_ELEMENTS(th_val, background_image(),
                        drum(10, 10, digit_offset<digit1_1>), drum(28, 10, digit_offset<digit1_2>),
                        drum(46, 10, digit_offset<digit1_3>), drum(70, 10, digit_offset<digit2_1>),
                        drum(88, 10, digit_offset<digit2_2>), drum(106, 10, digit_offset<digit2_3>),
                        icon(10, 10, Initially::hidden));

// A lever position (1.0 full, negative in reverse) as its three digits, by
// hundredths: the small margin keeps 0.29 from reading 028.
void set_digits(double lever, int32_t& d1, int32_t& d2, int32_t& d3) {
    const int32_t hundredths = truncate_to<int32_t>(limited(std::fabs(lever), 0.0, 9.99) * 100.0 + 1e-6);
    d1 = hundredths / 100;
    d2 = hundredths / 10 % 10;
    d3 = hundredths % 10;
}

void update_digits() {
    const double lever1 = read_token<0x22E>();
    const double lever2 = read_token<0x238>();
    if (eng1_fire == 1) {
        set_digits(lever2, digit1_1, digit1_2, digit1_3);
    } else if (eng1_extinguished == 1) {
        digit1_1 = digit1_2 = digit1_3 = 0;
    } else {
        set_digits(lever1, digit1_1, digit1_2, digit1_3);
    }
    set_digits(lever2, digit2_1, digit2_2, digit2_3);
}

void detect_movement() {
    const int32_t now1 = truncate_to<int32_t>(last_token<0x22E>() * 100.0);
    const int32_t now2 = truncate_to<int32_t>(last_token<0x238>() * 100.0);
    if (!sample_taken) {
        sample1 = now1;
        sample2 = now2;
        sample_taken = 1;
        return;
    }
    if (now1 == sample1 && now2 == sample2) return;
    movement = movement == lever_still ? lever_moved : lever_moved_again;
    sample_taken = 0;
}

bool update_automatic(double tick) {
    // A movement the timer has not seen yet starts it, even one counted twice
    // before the timer ran (moved while being switched back on).
    if (movement != lever_still && !display_running) {
        display_deadline = tick + display_ticks;
        display_running = 1;
        movement = lever_moved;
    }
    if (movement == lever_moved_again && display_running) {
        display_deadline = tick + display_ticks;
        movement = lever_moved;
    }
    if (movement == lever_moved && display_running && tick < display_deadline) return true;
    if (display_running) {
        movement = lever_still;
        display_running = 0;
    }
    return false;
}

bool update_switched_off(double tick) {
    movement = lever_still;
    display_running = 0;
    if (mode != readout_switching_off) return false;
    if (!message_running) {
        message_deadline = tick + display_ticks;
        message_running = 1;
    }
    if (tick < message_deadline) return true;
    message_running = 0;
    mode = readout_off;
    return false;
}

void update() {
    update_digits();
    detect_movement();

    const double tick = read_token<0x1>();
    bool digits_shown = false;
    bool message_shown = false;
    if (mode == readout_automatic) {
        digits_shown = update_automatic(tick);
    } else {
        message_shown = update_switched_off(tick);
    }
    for (std::size_t drum_element : {drum1_1, drum1_2, drum1_3, drum2_1, drum2_2, drum2_3}) {
        show(graphics, drum_element, digits_shown);
    }
    show(graphics, off_message, message_shown);
}

int32_t QEROLINT_HOST_CALL toggle_readout(const Point*, uint32_t) {
    if (mode == readout_automatic) {
        mode = readout_switching_off;
    } else {
        mode = readout_automatic;
        movement = lever_moved;
        message_running = 0;
    }
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 123, 40, toggle_readout),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(th_val, on_update<update>, areas)

}  // namespace qerolint
