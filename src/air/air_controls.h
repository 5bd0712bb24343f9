// What the air and anti-ice gauges share: the air supply, temperatures that
// settle on a target, valves that travel for a fixed time, test buttons and
// the rule by which a switch keeps a host light or system in step.
#pragma once

#include <cstdint>

#include "air/air_state.h"
#include "air/light_toggles.h"
#include "electrical/electrical_state.h"
#include "frame/numeric.h"
#include "host/panel_host.h"

namespace qerolint {

// Whether one side delivers air to the cabin: its bleed valve fully open with
// bleed air from the engine, or through the SWITCH valve at high N2.
inline bool side_supplies_air(uint8_t valve_pos, uint8_t avail, uint8_t n2_high, uint8_t switch_valve) {
    return valve_pos == bleed_valve_fully_open && (avail == 1 || (n2_high == 1 && switch_valve == 1));
}

inline bool cabin_has_air_supply() {
    return side_supplies_air(bleed_valve_left_pos, bleed_avail_left, bleed_n2_high_left, bleed_switch_valve_left) ||
           side_supplies_air(bleed_valve_right_pos, bleed_avail_right, bleed_n2_high_right, bleed_switch_valve_right);
}

// One step of a value toward its target: `step` a frame, and onto the target
// once within `band` of it. A target the host sent as NaN leaves the value
// where it is, so that the state never turns to NaN.
inline void settle_toward(float& value, double target, double step, double band) {
    if (target != target) return;
    if (value < target - band) {
        value = static_cast<float>(value + step);
    } else if (value > target + band) {
        value = static_cast<float>(value - step);
    } else {
        value = static_cast<float>(target);
    }
}

// A valve that takes `travel` ticks between shut and open, showing moving on
// the way. It starts only from the opposite end and, at its deadline, takes
// the state wanted then.
enum : uint8_t { timed_valve_shut = 0, timed_valve_open = 1, timed_valve_moving = 2 };

struct ValveTravel {
    uint8_t& valve;
    uint8_t& moving;
    uint32_t& due_tick;
};

inline void drive_valve(const ValveTravel& travel, bool want_open, double tick, double ticks) {
    const uint8_t opposite = want_open ? timed_valve_shut : timed_valve_open;
    if (!travel.moving && travel.valve == opposite) {
        travel.due_tick = truncate_to<uint32_t>(tick + ticks);
        travel.moving = 1;
    }
    if (!travel.moving) return;
    if (tick >= travel.due_tick) {
        travel.valve = want_open ? timed_valve_open : timed_valve_shut;
        travel.moving = 0;
    } else {
        travel.valve = timed_valve_moving;
    }
}

// A TEST button that needs PP.11 ESSENTIAL to latch: a click sets a clear
// latch with power; any other click clears it. Silent.
template <auto& Latch>
int32_t QEROLINT_HOST_CALL powered_test_click(const Point*, uint32_t) {
    Latch = (Latch == 0 && bus_pp11_ess_powered) ? 1 : 0;
    return 0;
}

// A TEST button that latches and unlatches by itself. Silent.
template <auto& Latch>
int32_t QEROLINT_HOST_CALL test_toggle_click(const Point*, uint32_t) {
    Latch = Latch == 0 ? 1 : 0;
    return 0;
}

// The rule by which a switch keeps a host state in step: on with its bus,
// the host state should read 1.0; otherwise 0.0. Returns whether the host
// disagrees in the direction that needs an event: `turn_on` says which.
struct HostStep {
    bool send;
    bool turn_on;
};

inline HostStep host_light_step(bool switch_on, bool powered, double host_state) {
    if (switch_on && powered) return {host_state == 0.0, true};
    return {host_state == 1.0, false};
}

// A toggle event for a host light, sent when the rule above says so (once a
// frame).
template <uint32_t Token>
void keep_host_toggle(bool switch_on, bool powered, uint32_t toggle_event) {
    if (host_light_step(switch_on, powered, read_token<Token>()).send) send_light_toggle(toggle_event);
}

// The same for a host state set by an on and an off event.
template <uint32_t Token>
void keep_host_state(bool switch_on, bool powered, uint32_t on_event, uint32_t off_event) {
    const HostStep step = host_light_step(switch_on, powered, read_token<Token>());
    if (step.send) send_key_event(step.turn_on ? on_event : off_event, 0);
}

}  // namespace qerolint
