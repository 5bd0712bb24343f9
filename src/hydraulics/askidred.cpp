// The ANTISKID panel's red EMERG. light: a hard brake application on the
// ground with one pedal released lights it after half a second. Press to
// test; a press with the light lit by a skid puts it out.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)              \
    X(uint8_t, light_state, 0)        \
    X(uint8_t, test_latch, 0)         \
    X(uint8_t, timer_armed, 0)        \
    X(int32_t, timer_due_tick, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, emerg_light);
QEROLINT_GAUGE_ELEMENTS(askidred, background_image(), icon(14, 20, Initially::hidden));

constexpr double skid_delay_ticks = 9.0;

void update_skid() {
    const bool hard_braking = on_ground_flag(read_token<0x3c>()) && read_token<0x142>() > 16000.0;
    const bool a_pedal_released = read_token<0x140>() < 5000.0 || read_token<0x141>() < 5000.0;
    const double tick = read_token<0x1>();
    if (!(hard_braking && a_pedal_released)) {
        timer_armed = 0;
        light_state = 0;
    } else if (!timer_armed) {
        timer_due_tick = truncate_to<int32_t>(tick + skid_delay_ticks);
        timer_armed = 1;
    } else {
        light_state = tick < timer_due_tick ? 0 : 1;
    }
}

void update() {
    update_skid();
    show(graphics, emerg_light, bus_stby_batt_powered && (light_state == 1 || test_latch == 1));
}

int32_t QEROLINT_HOST_CALL press_light(const Point*, uint32_t) {
    if (test_latch == 0 && light_state != 1) {
        test_latch = 1;
    } else if (test_latch == 1) {
        test_latch = 0;
    } else {
        light_state = 0;
    }
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(14, 20, 27, 27, press_light),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(askidred, on_update<update>, areas)

}  // namespace qerolint
