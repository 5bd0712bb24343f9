#include "hydraulics/servo_power.h"

#include "frame/gauge.h"
#include "hydraulics/hydraulic_circuits.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {
namespace {

constexpr uint32_t key_rudder_centre = 0x10099;
constexpr uint32_t key_aileron_centre = 0x1004c;
constexpr uint32_t key_elevator_set = 0x1009e;
constexpr uint32_t key_rudder_set = 0x100a0;

// Taxiing without green, nosewheel steering falls back on the red
// accumulator; without it the rudder pedals are centred.
void centre_rudder_when_taxiing(bool on_ground) {
    const double airspeed = read_token<0x3d>();
    if (on_ground && airspeed >= 10.0 && airspeed <= 60.0 && read_token<0x13c>() != 0.0 &&
        hyd_red_press < hyd_red_usable_above) {
        send_key_event(key_rudder_centre, 0);
    }
}

// The yellow pumps hold the servos from 1900 psi.
bool servos_lost() {
    return hyd_blue_press <= hyd_lost_at_or_below && hyd_yellow1_press < 1900 && hyd_yellow2_press < 1900;
}

void centre_controls(bool on_ground) {
    if (!on_ground) {
        send_key_event(key_aileron_centre, 0);
        send_key_event(key_rudder_set, 0);
        send_key_event(key_elevator_set, 0);
        return;
    }
    if (read_token<0x139>() != 0.0) send_key_event(key_aileron_centre, 0);
    if (read_token<0x13d>() != 0.0) send_key_event(key_elevator_set, 0);
}

}  // namespace

void apply_servo_power_loss() {
    if (hyd_green_press > hyd_lost_at_or_below) {
        flight_controls_unpowered = 0;
        return;
    }
    const bool on_ground = read_token<0x3c>() == 1.0;
    centre_rudder_when_taxiing(on_ground);
    flight_controls_unpowered = servos_lost();
    if (flight_controls_unpowered) centre_controls(on_ground);
}

}  // namespace qerolint
