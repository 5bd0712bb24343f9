// The gear lights: per leg the amber door light (LDG GEAR DOORS), the red
// transit light (LDG GEAR) and the green down light, dimmed while the NAV
// LTS switch is on. The gear panel window is kept shown while the left leg
// leaves or nears its stops.
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/frame_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background,
                       left_door, left_door_dim, left_transit, left_down, left_down_dim,
                       nose_door, nose_door_dim, nose_transit, nose_down, nose_down_dim,
                       right_door, right_door_dim, right_transit, right_down, right_down_dim,
                       night_overlay);

#define GEAR_LEG_LIGHTS(x)                                                      \
    icon(x, 4, Initially::hidden), icon(x, 4, Initially::hidden),              \
        icon(x, 28, Initially::hidden), icon(x, 52, Initially::hidden),         \
        icon(x, 52, Initially::hidden)

QEROLINT_GAUGE_ELEMENTS(gearind, background_image(), GEAR_LEG_LIGHTS(6), GEAR_LEG_LIGHTS(62), GEAR_LEG_LIGHTS(118),
                        icon(0, 0, Initially::hidden));

#undef GEAR_LEG_LIGHTS

struct LegLights {
    std::size_t door;
    std::size_t door_dim;
    std::size_t transit;
    std::size_t down;
    std::size_t down_dim;
};

constexpr LegLights left_leg{left_door, left_door_dim, left_transit, left_down, left_down_dim};
constexpr LegLights nose_leg{nose_door, nose_door_dim, nose_transit, nose_down, nose_down_dim};
constexpr LegLights right_leg{right_door, right_door_dim, right_transit, right_down, right_down_dim};

constexpr double gear_down_from = 11700.0;

void show_leg(const LegLights& lights, double leg) {
    const bool powered = bus_pp11_ess_powered != 0;
    const bool held = gear_hyd_lost != 0;
    const bool dim = navlights_sw != 0;
    const bool door = powered && !held && leg > 500.0;
    const bool transit = powered && !held && leg > 4500.0 && leg < gear_down_from;
    const bool down = powered && leg >= gear_down_from;
    show(graphics, lights.door, door && !dim);
    show(graphics, lights.door_dim, door && dim);
    show(graphics, lights.transit, transit);
    show(graphics, lights.down, down && !dim);
    show(graphics, lights.down_dim, down && dim);
}

constexpr uint32_t gear_window = 10030;

void update() {
    const double left = read_token<0x14d>();
    show_leg(left_leg, left);
    show_leg(nose_leg, read_token<0x14c>());
    show_leg(right_leg, read_token<0x14e>());
    show(graphics, night_overlay, panel_night_lit != 0);

    const bool near_a_stop = (left > 0.0 && left < 1000.0) || (left > 15000.0 && left < 16000.0);
    if (near_a_stop) send_key_event(0x103cb, gear_window);
}

constinit MouseArea areas[] = {
    areas_open_with_help(0xAB31),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(gearind, on_update<update>, areas)

}  // namespace qerolint
