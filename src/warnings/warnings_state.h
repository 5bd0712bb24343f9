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

// Ground proximity warning system. click_areas_visible lives here: the
// GPWS indicator's click toggles it; the window buttons only read it.
#define GPWS_STATE(X)                               \
    X(uint8_t, gpws_sw_on, 1)                       \
    X(uint8_t, gpws_gs_sw_on, 1)                    \
    X(uint8_t, gpws_guard_open, 0)                  \
    X(uint8_t, gpws_gs_guard_open, 0)               \
    X(uint8_t, gpws_test, 0)                        \
    X(uint8_t, gpws_mode1, 0)                       \
    X(uint8_t, gpws_mode2, 0)                       \
    X(uint8_t, gpws_mode3, 0)                       \
    X(uint8_t, gpws_mode4_gear, 0)                  \
    X(uint8_t, gpws_mode4_flaps, 0)                 \
    X(uint8_t, gpws_mode4_takeoff, 0)               \
    X(uint8_t, gpws_mode5, 0)                       \
    X(int16_t, gpws_alert_code, 0)                  \
    X(uint8_t, gpws_closure_state, 0)               \
    X(uint32_t, gpws_closure_due, 0)                \
    X(int32_t, gpws_closure_sample1, 0)             \
    X(int32_t, gpws_closure_sample2, 0)             \
    X(int32_t, gpws_closure_rate, 0)                \
    X(int32_t, gpws_mode2_pullup_alt, 0)            \
    X(uint8_t, gpws_mode3_arm, 0)                   \
    X(uint8_t, gpws_mode3_seeded, 0)                \
    X(int32_t, gpws_mode3_highest, 0)               \
    X(int32_t, gpws_mode3_change, 0)                \
    X(uint8_t, gpws_mode4_takeoff_arm, 0)           \
    X(uint32_t, gpws_mode4_highest_rh, 0)           \
    X(uint8_t, gpws_test_step, 0)                   \
    X(uint32_t, gpws_test_due, 0)                   \
    X(uint8_t, click_areas_visible, 0)

// Altitude preselector and altitude alert.
#define ALTITUDE_ALERT_STATE(X)                     \
    X(int32_t, alt_preselect_ft, 25000)             \
    X(uint8_t, alt_alert_state, 0)                  \
    X(uint8_t, alt_alert_flashing, 0)               \
    X(uint32_t, alt_alert_flash_tick, 0)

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
