// The LH. ENG. FIRE light, PUSH TO STOP BELL. Its update also runs engine 1's
// fire: the burning engine's throttle is taken over, and once extinguished
// the engine is kept failed in the host. It acknowledges and clears the
// bell's slot for both lights.
#include "electrical/electrical_state.h"
#include "engines/engine_fire.h"
#include "engines/engine_gauges.h"
#include "engines/engines_state.h"
#include "frame/numeric.h"
#include "warnings/warning_light.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(warn_lhengfire, fire_light_element_names, background_image(Initially::hidden),
                              icon(0, 0, Initially::hidden));

constexpr FireLight light{eng1_fire_test, eng1_fire_warn, eng2_fire_test};

constexpr uint32_t key_toggle_engine1_failure = 0x10309;
constexpr uint32_t key_engine1_throttle = 0x1011c;
constexpr double full_throttle = 16384.0;

// Engine 1 failed on purpose: selected on the failures panel, or the random
// failure in force fails it. Restoring it then would fight the panel, which
// fails it again on the next frame.
bool engine1_failure_wanted() {
    constexpr uint8_t option_active = 1;
    constexpr uint8_t random_item_engine1_failure = 1;
    return fail_eng1_selected != 0 ||
           (fail_random_opt == option_active && fail_random_item == random_item_engine1_failure);
}

// A burning engine runs at 35 % of the other's throttle, taken from the
// forward range the throttle command accepts: idle when the other is in
// reverse or reads no number.
void take_over_throttle() {
    const double other_throttle = limited(last_token<0xa3>(), 0.0, full_throttle);
    const int32_t target = truncate_to<int32_t>(other_throttle * 0.35);
    const double throttle = last_token<0x80>();
    if (throttle < target - 2.0 || throttle > target + 2.0) {
        send_key_event(key_engine1_throttle, static_cast<uint32_t>(target));
    }
}

void keep_failure_state() {
    const double failed = last_token<0x234>();
    if (eng1_extinguished == 1 && failed == 0.0) send_key_event(key_toggle_engine1_failure, 0);
    if (eng1_extinguished != 1 && failed == 1.0 && !engine1_failure_wanted()) {
        send_key_event(key_toggle_engine1_failure, 0);
    }
}

void update() {
    read_token<0x234>();
    read_token<0x80>();
    read_token<0xa3>();

    if (eng1_fire_source == 1) {
        eng1_fire = 1;
        take_over_throttle();
    } else {
        eng1_fire = 0;
        keep_failure_state();
    }

    if (eng1_fire == 1 && bus_pp11_ess_powered == 1) {
        eng1_fire_warn = 1;
        raise_fire_bell();
    } else {
        eng1_fire_warn = 0;
    }
    const bool lit = fire_light_lit(light);
    show(graphics, fire_light_background, lit);
    show(graphics, fire_light, lit);

    if (alarm_eng_fire == alarm_raised && eng_fire_ack == 1) alarm_eng_fire = alarm_announced;
    if (!eng1_fire_warn && !eng2_fire_warn && !eng1_fire_test && !eng2_fire_test) {
        alarm_eng_fire = alarm_quiet;
        eng_fire_ack = 0;
    }
}

int32_t QEROLINT_HOST_CALL push(const Point*, uint32_t) {
    push_fire_light(light);
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 80, 30, push), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE(warn_lhengfire, on_update<update>, areas)

}  // namespace qerolint
