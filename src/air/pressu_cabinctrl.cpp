// The CABIN PRESSURE CONTROL unit: selected cabin altitude, cabin rate and
// barometric setting, the flight altitude at maximum differential on its
// disc, and the two magnifiers.
#include "air/air_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                    \
    X(float, max_diff_alt_hundreds, 210.0f) \
    X(double, disc_pos, 0.0)                \
    X(double, tape_pos, -2.0)               \
    X(uint8_t, altitude_magnifier_asked, 0) \
    X(uint8_t, altitude_magnifier_shown, 0) \
    X(double, altitude_magnifier_tick, 0.0) \
    X(uint8_t, baro_magnifier_asked, 0)     \
    X(uint8_t, baro_magnifier_shown, 0)     \
    X(double, baro_magnifier_tick, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

constexpr int16_t cabin_alt_low = -1000, cabin_alt_high = 10000;
constexpr int16_t rate_low = 50, rate_high = 2000;
constexpr float baro_low = 27.91f, baro_high = 31.94f;
constexpr double magnifier_ticks = 50.0;

double QEROLINT_HOST_CALL disc_offset(Element*) { return disc_pos; }
double QEROLINT_HOST_CALL tape_offset(Element*) { return tape_pos; }

constexpr ListedElement magnifier(int32_t x, int32_t y, ValueCallback vertical) {
    return element(element_moving_image, x, y, image_hidden, no_offset, vertical);
}

constexpr DialMark cabin_alt_scale[] = {{-1000, -150}, {10000, 150}};
constexpr DialMark rate_scale[] = {{50, -120}, {500, 0}, {2000, 120}};

QEROLINT_ELEMENT_NAMES( background, altitude_disc, baro_tape, cabin_alt_needle, rate_needle,
                        altitude_magnifier, baro_magnifier );
QEROLINT_GAUGE_ELEMENTS(pressu_cabinctrl, background_image(),
                        moving_image(20, 40, no_offset, disc_offset),       // behind the flight-altitude window
                        moving_image(240, 40, no_offset, tape_offset),      // behind the baro window
                        needle(150, 90, clamped_needle<cabin_alt_sel_ft, cabin_alt_low, cabin_alt_high>,
                               cabin_alt_scale),
                        needle(150, 160, clamped_needle<cabin_rate_sel_fpm, rate_low, rate_high>, rate_scale),
                        magnifier(0, 0, disc_offset),       // the disc enlarged
                        magnifier(160, 0, tape_offset));    // the tape enlarged

// A magnifier shows from its request until 50 ticks after the last one.
void update_magnifier(uint8_t& asked, uint8_t& shown, double& since, double tick) {
    if (asked) {
        shown = 1;
        since = tick;
        asked = 0;
    } else if (shown && !(tick < since + magnifier_ticks)) {
        shown = 0;
    }
}

void update() {
    const double tick = read_token<0x1>();
    update_magnifier(altitude_magnifier_asked, altitude_magnifier_shown, altitude_magnifier_tick, tick);
    update_magnifier(baro_magnifier_asked, baro_magnifier_shown, baro_magnifier_tick, tick);

    tape_pos = (cabin_ctrl_baro_inhg - 29.9) * 20 * 4.25 - 2;
    max_diff_alt_hundreds = static_cast<float>(cabin_alt_sel_ft * 0.02 + 210);
    // The disc carries 16 to 39 thousand ft and stops at its ends.
    if (max_diff_alt_hundreds >= 170 && max_diff_alt_hundreds <= 390) disc_pos = (max_diff_alt_hundreds - 210) * 1.4372;

    show(graphics, altitude_magnifier, altitude_magnifier_shown != 0);
    show(graphics, baro_magnifier, baro_magnifier_shown != 0);
}

template <typename V>
void step_within(V& value, double step, V low, V high) {
    const double next = value + step;
    if (step < 0 && value > low) value = static_cast<V>(next < low ? low : next);
    if (step > 0 && value < high) value = static_cast<V>(next > high ? high : next);
}

template <int Step>
int32_t QEROLINT_HOST_CALL cabin_altitude_knob(const Point*, uint32_t) {
    step_within(cabin_alt_sel_ft, Step, cabin_alt_low, cabin_alt_high);
    altitude_magnifier_asked = 1;
    return 0;
}

template <int Step>
int32_t QEROLINT_HOST_CALL rate_knob(const Point*, uint32_t) {
    step_within(cabin_rate_sel_fpm, Step, rate_low, rate_high);
    return 0;
}

template <int Hundredths>
int32_t QEROLINT_HOST_CALL baro_knob(const Point*, uint32_t) {
    step_within(cabin_ctrl_baro_inhg, Hundredths * 0.01, baro_low, baro_high);
    baro_magnifier_asked = 1;
    return 0;
}

int32_t QEROLINT_HOST_CALL altitude_window(const Point*, uint32_t) {
    altitude_magnifier_asked = 1;
    return 0;
}

int32_t QEROLINT_HOST_CALL baro_window(const Point*, uint32_t) {
    baro_magnifier_asked = 1;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    area(20, 220, 30, 50, cursor_hand, mouse_left_repeat, cabin_altitude_knob<-100>),
    area(50, 220, 30, 50, cursor_hand, mouse_left_repeat, cabin_altitude_knob<+100>),
    area(130, 220, 30, 50, cursor_hand, mouse_left_repeat, rate_knob<-50>),
    area(160, 220, 30, 50, cursor_hand, mouse_left_repeat, rate_knob<+50>),
    area(240, 220, 30, 50, cursor_hand, mouse_left_repeat, baro_knob<-1>),
    area(270, 220, 30, 50, cursor_hand, mouse_left_repeat, baro_knob<+1>),
    hand_area(20, 40, 80, 80, altitude_window),
    hand_area(240, 40, 31, 50, baro_window),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(pressu_cabinctrl, on_update<update>, areas)

}  // namespace qerolint
