// The altimeter: a pointer turning once per 1000 ft, a thousands drum, the
// altimeter setting on millibar and inch drums, and the setting knobs.
#include <algorithm>
#include <cmath>

#include "electrical/electrical_state.h"
#include "flight/flight_state.h"
#include "flight/instrument_helpers.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                    \
    X(double, pointer_value, 0.0)           \
    X(double, thousands_drum, 50.0)         \
    X(double, mb_thousands, 0.0)            \
    X(double, mb_hundreds, 0.0)             \
    X(double, mb_tens, 0.0)                 \
    X(double, mb_units, 0.0)                \
    X(double, inch_thousands, 0.0)          \
    X(double, inch_hundreds, 0.0)           \
    X(double, inch_tens, 0.0)               \
    X(double, inch_units, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, pointer, thousands, mb_1000, mb_100, mb_10, mb_1, inch_1000, inch_100, inch_10,
                       inch_1);

template <double& Drum>
double QEROLINT_HOST_CALL drum_value(Element*) {
    return Drum;
}

constexpr DialMark pointer_scale[] = {{0, 0}, {100, 360}};

QEROLINT_GAUGE_ELEMENTS(alti_old, background_image(),
                        needle(96, 96, clamped_needle<pointer_value, 0, 100>, pointer_scale),
                        moving_image(60, 86, no_offset, clamped_needle<thousands_drum, 0, 51>),
                        moving_image(20, 150, no_offset, drum_value<mb_thousands>),
                        moving_image(32, 150, no_offset, drum_value<mb_hundreds>),
                        moving_image(44, 150, no_offset, drum_value<mb_tens>),
                        moving_image(56, 150, no_offset, drum_value<mb_units>),
                        moving_image(124, 150, no_offset, drum_value<inch_thousands>),
                        moving_image(136, 150, no_offset, drum_value<inch_hundreds>),
                        moving_image(148, 150, no_offset, drum_value<inch_tens>),
                        moving_image(160, 150, no_offset, drum_value<inch_units>));

// Four drums showing a whole number of up to four digits.
void turn_four_drums(double reading, double& thousands, double& hundreds, double& tens, double& units) {
    const int32_t value = static_cast<int32_t>(limited(truncate_to<int32_t>(reading), 0, 9999));
    turn_drum(thousands, digit_of(value, 1000));
    turn_drum(hundreds, digit_of(value, 100));
    turn_drum(tens, digit_of(value, 10));
    turn_drum(units, digit_of(value, 1));
}

void update() {
    const double altitude = read_token<0x4a>();
    if (ac115_bus_powered && std::isfinite(altitude)) {
        // The part of the altitude above the whole thousand below it, so
        // that below sea level the pointer reads on from the top of the dial.
        double within = std::fmod(altitude, 1000.0);
        if (within < 0) within += 1000.0;
        pointer_value = within / 10.0;
        thousands_drum = limited(50.0 - altitude / 1000.0, 0, 51);
    }
    turn_four_drums(read_token<0x4b>(), mb_thousands, mb_hundreds, mb_tens, mb_units);
    turn_four_drums(read_token<0x4c>() * 100.0, inch_thousands, inch_hundreds, inch_tens, inch_units);
}

// The settings the host's altimeter takes, in millibars.
constexpr double lowest_setting_mb = 738.0;
constexpr double highest_setting_mb = 1054.0;

// A knob step in sixteenths of a millibar, within the setting's limits. A
// setting the host reports outside its own range is stepped from the nearer
// end, so that the host is never asked for a setting it cannot take.
template <int Sixteenths, int Limit>
int32_t QEROLINT_HOST_CALL set_pressure(const Point*, uint32_t) {
    if (!ac115_bus_powered) return 0;
    const double reported = read_token<0x4b>();
    if (!std::isfinite(reported)) return 0;
    const double millibars = std::clamp(reported, lowest_setting_mb, highest_setting_mb);
    const bool room = Sixteenths < 0 ? millibars > Limit : millibars < Limit;
    if (room) send_key_event(0x101f8, truncate_to<uint32_t>(millibars * 16.0 + Sixteenths));
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    area(0, 0, 96, 96, cursor_down, mouse_left_repeat, set_pressure<-1, 739>),
    area(96, 0, 96, 96, cursor_up, mouse_left_repeat, set_pressure<1, 1053>),
    area(0, 96, 96, 96, cursor_down, mouse_left_repeat, set_pressure<-10, 749>),
    area(96, 96, 96, 96, cursor_up, mouse_left_repeat, set_pressure<10, 1043>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(alti_old, on_update<update>, areas)

}  // namespace qerolint
