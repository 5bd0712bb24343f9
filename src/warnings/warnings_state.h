// The master warning's and the stall warning's module-wide state, as
// X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// One slot per warning (0 quiet, 1 raised, 2 announced) and the number of the
// alarm being announced, 0 when none. The autopilot-off slot lives with the
// panel windows.
#define ALARM_SLOTS_STATE(X)                \
    X(uint8_t, alarm_servo, 0)              \
    X(uint8_t, alarm_elec, 0)               \
    X(uint8_t, alarm_lh_fuel_temp, 0)       \
    X(uint8_t, alarm_rh_fuel_temp, 0)       \
    X(uint8_t, alarm_lh_oil_press, 0)       \
    X(uint8_t, alarm_rh_oil_press, 0)       \
    X(uint8_t, alarm_fuel_level, 0)         \
    X(uint8_t, alarm_ice, 0)                \
    X(uint8_t, alarm_hyd_level, 0)          \
    X(uint8_t, alarm_lh_fuel_press, 0)      \
    X(uint8_t, alarm_rh_fuel_press, 0)      \
    X(uint8_t, alarm_cabin_alt, 0)          \
    X(uint8_t, alarm_slot14, 0)             \
    X(uint8_t, alarm_slot15, 0)             \
    X(uint8_t, alarm_current_id, 0)

// Air-conditioning flow sounds: the sequence step and the tick at which the
// continuous sound is due.
#define AIRCOND_SOUND_STATE(X)              \
    X(uint8_t, aircond_sound_state, 0)      \
    X(uint32_t, aircond_sound_due, 0)

#define STALL_WARNING_STATE(X)              \
    X(float, stall_aoa_deg, 0.0f)           \
    X(uint8_t, stall_warning, 0)

#define WARNINGS_STATE(X)       \
    ALARM_SLOTS_STATE(X)        \
    AIRCOND_SOUND_STATE(X)      \
    STALL_WARNING_STATE(X)

QEROLINT_DECLARE_STATE(WARNINGS_STATE)

namespace qerolint {

enum : uint8_t {
    aircond_idle = 0,
    aircond_starting = 1,   // never entered: the starting sound is played on the way to waiting
    aircond_waiting = 2,
    aircond_running = 3,
};

}  // namespace qerolint
