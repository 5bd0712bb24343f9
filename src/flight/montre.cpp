// The clock: hours and minutes from the host's clock, a chronograph with a
// 15-minute counter, a rotating bezel and the clock-setting buttons.
#include <cmath>
#include <cstdint>

#include "flight/flight_state.h"
#include "flight/instrument_helpers.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, hour_hand, minute_hand, chrono_seconds_hand, chrono_minutes_counter, bezel,
                       set_mode_knob);

double QEROLINT_HOST_CALL minute_value(Element*) { return limited(last_token<0x4>(), 0, 60); }

constexpr DialMark twelve_hours[] = {{0, 0}, {12, 360}};
constexpr DialMark sixty[] = {{0, 0}, {60, 360}};
constexpr DialMark fifteen[] = {{0, 0}, {15, 337.5}};   // 16 positions, 15 the last
constexpr DialMark full_turn[] = {{0, 0}, {360, 360}};

QEROLINT_GAUGE_ELEMENTS(montre, background_image(),
                        needle(128, 128, clamped_needle<clock_hour_value, 0, 12>, twelve_hours),
                        needle(128, 128, minute_value, sixty),
                        needle(128, 128, clamped_needle<chrono_seconds, 0, 60>, sixty),
                        needle(128, 170, clamped_needle<chrono_minutes, 0, 15>, fifteen),
                        needle(128, 128, clamped_needle<clock_bezel_angle, 0, 354>, full_turn),
                        icon(166, 210, Initially::hidden));

void update_hour_hand() {
    double hour = read_token<0x3>();
    const double minute = read_token<0x4>();
    if (hour >= 12.0) hour -= 12.0;
    const double value = hour + minute * 0.0166667;
    if (!std::isnan(value)) clock_hour_value = limited(value, 0, 12);
}

// Times are whole seconds of simulation time. Differences are taken signed:
// a simulation clock set back behind the reference restarts the count there.
void update_chronograph() {
    const int64_t now = truncate_to<uint32_t>(read_token<0x25c>());
    if (chrono_reset_req) {
        chrono_seconds = 0;
        chrono_minutes = 0;
        chrono_reference = 0;
        chrono_reset_req = 0;
    }
    if (!chrono_running) {
        // A restart counts on from the seconds shown.
        const int64_t reference = now - static_cast<int64_t>(chrono_seconds);
        chrono_reference = reference > 0 ? static_cast<uint32_t>(reference) : 0;
        return;
    }
    // Started with no reference, or reset while running (flyback): from now.
    if (chrono_reference == 0) chrono_reference = static_cast<uint32_t>(now);
    int64_t elapsed = now - static_cast<int64_t>(chrono_reference);
    if (elapsed < 0) {
        chrono_reference = static_cast<uint32_t>(now);
        elapsed = 0;
    }
    // Whole minutes move the counter on, all of them at once after a jump.
    const int64_t minutes = elapsed / 60;
    chrono_minutes = static_cast<uint32_t>((chrono_minutes + minutes) % 16);
    chrono_reference = static_cast<uint32_t>(chrono_reference + minutes * 60);
    chrono_seconds = static_cast<uint32_t>(elapsed % 60);
}

void update() {
    update_hour_hand();
    update_chronograph();
    show(graphics, set_mode_knob, clock_set_mode != 0);
}

int32_t QEROLINT_HOST_CALL bezel_left(const Point*, uint32_t) {
    clock_bezel_angle = clock_bezel_angle == 0 || clock_bezel_angle > 354 ? 354 : clock_bezel_angle - 6;
    return 0;
}

int32_t QEROLINT_HOST_CALL bezel_right(const Point*, uint32_t) {
    clock_bezel_angle = clock_bezel_angle >= 354 ? 0 : clock_bezel_angle + 6;
    return 0;
}

int32_t QEROLINT_HOST_CALL chrono_reset(const Point*, uint32_t) {
    chrono_reset_req = 1;
    return 0;
}

int32_t QEROLINT_HOST_CALL chrono_start_stop(const Point*, uint32_t) {
    chrono_running = chrono_running ? 0 : 1;
    return 0;
}

int32_t QEROLINT_HOST_CALL set_mode(const Point*, uint32_t) {
    clock_set_mode = clock_set_mode ? 0 : 1;
    return 0;
}

template <uint32_t Event>
int32_t QEROLINT_HOST_CALL set_clock(const Point*, uint32_t) {
    if (clock_set_mode) send_key_event(Event, 0);
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    area(0, 0, 60, 200, cursor_down, mouse_left_repeat, bezel_left),
    area(196, 0, 60, 200, cursor_up, mouse_left_repeat, bezel_right),
    hand_area(40, 210, 50, 40, chrono_reset),
    hand_area(103, 210, 50, 40, chrono_start_stop),
    hand_area(166, 210, 50, 40, set_mode),
    hand_area(70, 20, 40, 30, set_clock<0x10079>),
    hand_area(146, 20, 40, 30, set_clock<0x1007a>),
    hand_area(70, 150, 40, 30, set_clock<0x1007b>),
    hand_area(146, 150, 40, 30, set_clock<0x1007c>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(montre, on_update<update>, areas)

}  // namespace qerolint
