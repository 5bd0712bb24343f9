// Hydraulics and flight controls: module-wide state, as X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Green and blue circuits: engine-driven pumps, shut-off valves, quantities,
// pressures.
#define GREEN_BLUE_STATE(X)                        \
    /* quantities, 60 full on the 0..70 indicator */ \
    X(uint16_t, hyd_green_level, 60)               \
    X(uint16_t, hyd_blue_level, 60)                \
    /* pressures, psi */                           \
    X(uint16_t, hyd_green_pump1_press, 0)          \
    X(uint16_t, hyd_green_pump2_press, 0)          \
    X(uint16_t, hyd_green_press, 0)                \
    X(uint16_t, hyd_blue_pump1_press, 0)           \
    X(uint16_t, hyd_blue_pump2_press, 0)           \
    X(uint16_t, hyd_blue_press, 0)                 \
    /* guarded switches: 0 SHUT, 1 guard open, 2 guard closed */ \
    X(uint8_t, hyd_green_shut_sw1, 2)              \
    X(uint8_t, hyd_green_shut_sw2, 2)              \
    X(uint8_t, hyd_blue_shut_sw1, 2)               \
    X(uint8_t, hyd_blue_shut_sw2, 2)               \
    /* valves: 0 shut, 1 open, 2 opening, waiting for power */ \
    X(uint8_t, hyd_green_valve1, 1)                \
    X(uint8_t, hyd_green_valve2, 1)                \
    X(uint8_t, hyd_blue_valve1, 1)                 \
    X(uint8_t, hyd_blue_valve2, 1)                 \
    /* failures */                                 \
    X(uint8_t, hyd_green_pump1_failed, 0)          \
    X(uint8_t, hyd_green_pump2_failed, 0)          \
    X(uint8_t, hyd_blue_pump1_failed, 0)           \
    X(uint8_t, hyd_blue_pump2_failed, 0)           \
    X(uint8_t, hyd_green_level_fault, 0)           \
    X(uint8_t, hyd_green_leak, 0)                  \
    /* warning-light panel: test latches and LOW LEVEL lights */ \
    X(uint8_t, hyd_overheat1_test, 0)              \
    X(uint8_t, hyd_overheat2_test, 0)              \
    X(uint8_t, hyd_green_lowlvl_test, 0)           \
    X(uint8_t, hyd_blue_lowlvl_test, 0)            \
    X(uint8_t, hyd_green_low_level_warn, 0)        \
    X(uint8_t, hyd_blue_low_level_warn, 0)

// Servo controls, emergency levers and control-surface indicators.
#define SERVO_STATE(X)                             \
    /* selectors: 0 centre, 1 upper, 2 lower; yellow 0 centre, 1 upper OFF, \
       2 upper ON, 3 lower OFF, 4 lower ON */      \
    X(uint8_t, servo_principal_sel, 0)             \
    X(uint8_t, servo_feel_sel, 0)                  \
    X(uint8_t, yellow_selector, 0)                 \
    /* yellow pumps: 0 off, 1 running, 3 selected but unpowered */ \
    X(uint8_t, yellow_pump1_state, 0)              \
    X(uint8_t, yellow_pump2_state, 0)              \
    X(uint8_t, servo_green_fail_test, 0)           \
    X(uint8_t, servo_blue_lowpr_test, 0)           \
    X(uint8_t, servo_blue_fail_test, 0)            \
    X(uint8_t, servo_green_lowpr_test, 0)          \
    X(uint8_t, servo_green_low_press_warn, 0)      \
    X(uint8_t, servo_blue_low_press_warn, 0)       \
    /* emergency panel: gear 0 NEUTRAL, 1 pulled; flaps 0 HOLD, \
       1 RETRACTION, 2 EXTENSION; T-handle 0 NORMAL, 1 EMERGENCY */ \
    X(uint8_t, emerg_gear_lever, 0)                \
    X(uint8_t, emerg_flap_lever, 0)                \
    X(uint8_t, emerg_flap_selector, 0)             \
    X(uint8_t, flight_controls_unpowered, 0)

// Red emergency accumulator and yellow servo back-up circuits.
#define RED_YELLOW_STATE(X)                        \
    X(uint16_t, hyd_red_press, 2500)               \
    X(uint16_t, hyd_red_level, 40)                 \
    /* 0 OFF, 1 and 2 the two pump positions */    \
    X(uint8_t, hyd_red_pump_sel, 0)                \
    X(uint8_t, hyd_red_pump_runup, 0)              \
    X(uint8_t, hyd_red_flaps_moving, 0)            \
    X(uint8_t, hyd_red_pump_failed, 0)             \
    X(uint16_t, hyd_yellow1_press, 0)              \
    X(uint16_t, hyd_yellow2_press, 0)              \
    X(uint16_t, hyd_yellow_press, 0)               \
    X(uint16_t, hyd_yellow1_level, 40)             \
    X(uint16_t, hyd_yellow2_level, 40)             \
    X(uint8_t, hyd_yellow_pump1_failed, 0)         \
    X(uint8_t, hyd_yellow_pump2_failed, 0)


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

#define HYDRAULICS_STATE(X) \
    GREEN_BLUE_STATE(X)     \
    SERVO_STATE(X)          \
    RED_YELLOW_STATE(X)     \
    BRAKES_STATE(X)         \
    SPOILERS_STATE(X)       \
    FLAPS_GEAR_STATE(X)

QEROLINT_DECLARE_STATE(HYDRAULICS_STATE)
