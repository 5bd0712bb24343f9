// The servo light of the master warning: green or blue servo pressure low,
// until the yellow pump backing that side delivers.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"
#include "warnings/warning_light.h"
#include "warnings/warnings_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(uint8_t, green_state, 0)           \
    X(uint8_t, blue_state, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, light);
QEROLINT_GAUGE_ELEMENTS(warn_servo, background_image(), icon(0, 0, Initially::hidden));

// State 2: the yellow back-up has taken over, nothing to announce.
void follow(uint8_t& state, uint8_t low_pressure, uint16_t backing_yellow) {
    if (bus_norm_batt_powered && low_pressure) {
        state = state == 0 || backing_yellow < 1901 ? 1 : 2;
    } else if (!low_pressure) {
        state = 0;
    }
}

void update() {
    follow(green_state, servo_green_low_press_warn, hyd_yellow1_press);
    follow(blue_state, servo_blue_low_press_warn, hyd_yellow2_press);
    const bool warning = green_state == 1 || blue_state == 1;
    if (warning) raise_alarm(alarms::servo);
    // Unpowered with a side still at 1, the light keeps its last look.
    if (!warning) {
        show(graphics, light, false);
    } else if (bus_norm_batt_powered) {
        show(graphics, light, true);
    }
    if (!warning) {
        clear_alarm(alarms::servo);
        release_announcement(alarms::servo.number);
    }
}

}  // namespace

QEROLINT_GAUGE_WITH_STATE(warn_servo, on_update<update>, no_mouse_areas)

}  // namespace qerolint
