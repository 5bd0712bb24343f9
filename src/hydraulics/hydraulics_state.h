// Hydraulics and flight controls: module-wide state, as X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Green and blue circuits: engine-driven pumps, shut-off valves, quantities,
// pressures.
#define GREEN_BLUE_STATE(X)

// Servo controls, emergency levers and control-surface indicators.
#define SERVO_STATE(X)

// Red emergency accumulator and yellow servo back-up circuits.
#define RED_YELLOW_STATE(X)


// Brakes, anti-skid and parking brake. brake_loss_latch: 0 brakes
// available, 1 taken away from the host, 2 taken away and a pedal pushed.
#define BRAKES_STATE(X)                                    \
    X(uint8_t, brake_loss_latch, 0)                        \
    X(uint8_t, stairs_request, 0)

// Spoilers, airbrakes and ground spoilers. gnd_spoiler_arm: 0 OFF, 1 armed
// on the ground (rejected take-off), 2 armed in flight (landing);
// gnd_spoiler_state: 0 off, 1 armed, 2 deployed; gnd_spoiler_ind_count: 10
// down to 3 while retracting after disarm, 1 deployed, 0 off;
// gnd_spoiler_cycle: 2 fully out on the ground, 1 stowed again afterwards.
#define SPOILERS_STATE(X)                                  \
    X(uint8_t, gnd_spoiler_arm, 0)                         \
    X(uint8_t, gnd_spoiler_state, 0)                       \
    X(uint8_t, gnd_spoiler_ind_count, 0)                   \
    X(uint8_t, gnd_spoiler_cycle, 0)                       \
    X(uint32_t, gnd_spoiler_peak_n1, 0)                    \
    X(uint16_t, airbrake_ext_threshold, 0)

// Flaps, landing gear and doors. forward_door_open_read is the last value
// of "forward_door_open" the door gauge read (the easy start looks at it).
#define FLAPS_GEAR_STATE(X)                                \
    X(uint8_t, gear_hyd_lost, 0)                           \
    X(uint8_t, fwd_door_request, 0)                        \
    X(double, forward_door_open_read, 0.0)

// Read by the brakes, spoilers, flaps and gear, declared here until their
// owners land.
#define GEAR_READS_GREEN_PRESS(X) X(uint16_t, hyd_green_press, 0)  // owned by hydraulics (green circuit)
#define GEAR_READS_RED_PRESS(X) X(uint16_t, hyd_red_press, 2500)  // owned by hydraulics (red circuit)
#define GEAR_READS_EMERG_GEAR(X) X(uint8_t, emerg_gear_lever, 0)  // owned by servo
#define GEAR_READS_EMERG_FLAP(X) X(uint8_t, emerg_flap_lever, 0)  // owned by servo
#define GEAR_READS_EMERG_FLAP_SEL(X) X(uint8_t, emerg_flap_selector, 0)  // owned by servo
#define GEAR_READS_NAVLIGHTS(X) X(uint8_t, navlights_sw, 0)  // owned by lights
#define GEAR_READS_STATE(X)        \
    GEAR_READS_GREEN_PRESS(X)      \
    GEAR_READS_RED_PRESS(X)        \
    GEAR_READS_EMERG_GEAR(X)       \
    GEAR_READS_EMERG_FLAP(X)       \
    GEAR_READS_EMERG_FLAP_SEL(X)   \
    GEAR_READS_NAVLIGHTS(X)

#define HYDRAULICS_STATE(X) \
    GREEN_BLUE_STATE(X)     \
    SERVO_STATE(X)          \
    RED_YELLOW_STATE(X)     \
    BRAKES_STATE(X)         \
    SPOILERS_STATE(X)       \
    FLAPS_GEAR_STATE(X)     \
    GEAR_READS_STATE(X)

QEROLINT_DECLARE_STATE(HYDRAULICS_STATE)
