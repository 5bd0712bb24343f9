// Spoilers and brakes on hydraulic loss. Without green the spoilers are
// retracted, or driven fully out at taxi speed or to 7000 in flight; with
// neither green nor the red accumulator the brakes are taken away from the
// host (event 0x10306) until a circuit returns.
#include "hydraulics/brakes_spoilers_loss.h"

#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

constexpr uint32_t key_brakes = 0x10306;

void spoilers_on_green_loss() {
    if (green_available()) return;
    const double left = read_token<0x146>();
    const double airspeed = read_token<0x3d>();
    if (left < 3000.0) {
        if (left >= 1.0) send_key_event(0x10211, 0);
    } else if (airspeed <= 60.0) {
        if (left > 6000.0 && left < 16382.0) send_key_event(0x10210, 0);
    } else if (airspeed > 60.0 && left > 4000.0) {
        send_key_event(0x100fa, 7000);
    }
}

void set_brake_latch(uint8_t latch) {
    send_key_event(key_brakes, 0);
    brake_loss_latch = latch;
}

// Takes the brakes away when both circuits are lost, gives them back when
// one returns.
void brakes_follow_circuits(double parking) {
    const bool taken = brake_loss_latch == 1 || brake_loss_latch == 2;
    if (green_available()) {
        if (taken) set_brake_latch(0);
    } else if (hyd_red_press < red_usable_above) {
        if (brake_loss_latch == 0 && parking == 0.0) set_brake_latch(1);
    } else if (taken) {
        set_brake_latch(0);
    }
}

// A set parking brake with green and the left pedal released gives the
// brakes back on every frame; a pedal pushed while they are gone is noted.
void brakes_follow_pedals(double parking) {
    const double left_pedal = read_token<0x140>();
    if (parking > 0.0 && green_available() && left_pedal < 5000.0) set_brake_latch(0);
    if (brake_loss_latch == 1 && left_pedal > 5000.0) set_brake_latch(2);
}

}  // namespace

void brakes_and_spoilers_on_hydraulic_loss() {
    spoilers_on_green_loss();
    const double parking = read_token<0x143>();
    brakes_follow_circuits(parking);
    brakes_follow_pedals(parking);
}

}  // namespace qerolint
