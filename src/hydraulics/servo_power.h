// What hydraulic loss does to the host's flight controls, once a frame.
#pragma once

namespace qerolint {

// Centres the controls the servos no longer hold and flags them unpowered.
void apply_servo_power_loss();

}  // namespace qerolint
