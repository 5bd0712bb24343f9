#include "air/light_toggles.h"

#include <cstddef>
#include <iterator>

#include "air/air_state.h"
#include "host/panel_host.h"

namespace qerolint {
namespace {

static_assert(std::size(light_toggle_events) <= 8, "one bit of light_toggles_sent per toggle");

bool same_reading(double a, double b) { return a == b || (a != a && b != b); }

// A frame is told from the next by the host's clocks: the simulation time
// moves every frame the simulation runs, the tick counter while it is paused.
void begin_frame_if_new() {
    const double tick = read_token<0x1>();
    const double time = read_token<0x25C>();
    if (same_reading(tick, light_toggles_tick) && same_reading(time, light_toggles_time)) return;
    light_toggles_tick = tick;
    light_toggles_time = time;
    light_toggles_sent = 0;
}

}  // namespace

bool send_light_toggle(uint32_t event) {
    std::size_t index = 0;
    while (index < std::size(light_toggle_events) && light_toggle_events[index] != event) ++index;
    if (index == std::size(light_toggle_events)) {
        send_key_event(event, 0);
        return true;
    }
    begin_frame_if_new();
    const auto bit = static_cast<uint8_t>(1u << index);
    if (light_toggles_sent & bit) return false;
    light_toggles_sent = static_cast<uint8_t>(light_toggles_sent | bit);
    send_key_event(event, 0);
    return true;
}

}  // namespace qerolint
