// The green anti-skid light: anti-skid armed in flight with the gear out,
// hydraulics and power available and not both engines at high thrust.
// Press to test for two seconds.
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)              \
    X(uint8_t, test_latch, 0)         \
    X(uint8_t, test_timer_armed, 0)   \
    X(int32_t, test_due_tick, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, light);
QEROLINT_GAUGE_ELEMENTS(askidgreen, background_image(), icon(0, 0, Initially::hidden));

constexpr double test_ticks = 36.0;

bool armed_in_flight() {
    const bool dark = (epr1_needle > 130.0 && epr2_needle > 130.0) || !airborne_flag(read_token<0x3c>()) ||
                      read_token<0x14b>() <= 0.0 || bus_pp11_ess_powered != 1 || hyd_green_press < 1401;
    return !dark;
}

bool test_lights() {
    if (!test_latch || !bus_pp11_ess_powered) return false;
    const double tick = read_token<0x1>();
    if (!test_timer_armed) {
        test_due_tick = truncate_to<int32_t>(tick + test_ticks);
        test_timer_armed = 1;
    }
    if (tick < test_due_tick) return true;
    test_latch = 0;
    test_timer_armed = 0;
    return false;
}

void update() {
    const bool testing = test_lights();
    show(graphics, light, armed_in_flight() || testing);
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 15, 15, lamp_test<test_latch>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(askidgreen, on_update<update>, areas)

}  // namespace qerolint
