// The master warning's and the stall warning's module-wide state, as
// X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Every warning's alarm slot (0 quiet, 1 raised, 2 announced) with its alarm
// number, in the order the master warning takes them: by number, the two
// fuel-temperature slots sharing 4, left first. Each becomes alarm_<name>;
// S marks a slot declared here, F one declared by another subsystem.
#define QEROLINT_ALARM_SLOTS(S, F, X) \
    S(X, servo, 2)                    \
    S(X, elec, 3)                     \
    S(X, lh_fuel_temp, 4)             \
    S(X, rh_fuel_temp, 4)             \
    S(X, lh_oil_press, 5)             \
    S(X, rh_oil_press, 6)             \
    S(X, fuel_level, 7)               \
    S(X, ice, 8)                      \
    F(X, ap_off, 9)                   \
    S(X, hyd_level, 10)               \
    S(X, lh_fuel_press, 11)           \
    S(X, rh_fuel_press, 12)           \
    S(X, cabin_alt, 13)               \
    S(X, slot14, 14)                  \
    S(X, slot15, 15)

#define QEROLINT_ALARM_SLOT_VAR(X, name, number) X(uint8_t, alarm_##name, 0)
#define QEROLINT_ALARM_SLOT_ELSEWHERE(X, name, number)

// The slots and the number of the alarm being announced, 0 when none.
#define ALARM_SLOTS_STATE(X)                                                          \
    QEROLINT_ALARM_SLOTS(QEROLINT_ALARM_SLOT_VAR, QEROLINT_ALARM_SLOT_ELSEWHERE, X)   \
    X(uint8_t, alarm_current_id, 0)

// Air-conditioning flow sounds: the sequence step and the tick at which the
// continuous sound is due.
#define AIRCOND_SOUND_STATE(X)              \
    X(uint8_t, aircond_sound_state, 0)      \
    X(uint32_t, aircond_sound_due, 0)

#define STALL_WARNING_STATE(X)              \
    X(float, stall_aoa_deg, 0.0f)           \
    X(uint8_t, stall_warning, 0)

// Ground proximity warning system.
#define GPWS_STATE(X)

// Altitude preselector and altitude alert.
#define ALTITUDE_ALERT_STATE(X)

#define WARNINGS_STATE(X)       \
    ALARM_SLOTS_STATE(X)        \
    AIRCOND_SOUND_STATE(X)      \
    STALL_WARNING_STATE(X)      \
    GPWS_STATE(X)               \
    ALTITUDE_ALERT_STATE(X)

QEROLINT_DECLARE_STATE(WARNINGS_STATE)

namespace qerolint {

enum : uint8_t {
    aircond_idle = 0,
    aircond_starting = 1,   // never entered: the starting sound is played on the way to waiting
    aircond_waiting = 2,
    aircond_running = 3,
};

}  // namespace qerolint
