// Autopilot and flight instruments: module-wide state, as X(type, name,
// initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Autopilot panel, modes and targets.
#define AUTOPILOT_STATE(X)

// Flight director and attitude indicator.
#define FLIGHT_DIRECTOR_STATE(X)

// HSI and navigation indicators.
#define HSI_STATE(X)


// Air data instruments.
#define AIR_DATA_STATE(X)                           \
    X(double, ias_needle_kt, 0.0)                   \
    X(double, vmo_needle_kt, 0.0)                   \
    X(uint32_t, ias_bug_ref, 0)                     \
    X(uint32_t, ias_bug_low, 0)                     \
    X(uint32_t, ias_bug_high, 0)                    \
    X(double, ias_vrf, 0.0)                         \
    X(double, ias_v2, 0.0)                          \
    X(double, ias_vapp, 0.0)                        \
    X(uint32_t, ias_vr, 0)                          \
    X(double, ias_v1, 0.0)                          \
    X(uint8_t, ias_takeoff_bugs_req, 0)             \
    X(uint8_t, ias_takeoff_legend_shown, 0)         \
    X(uint32_t, ias_takeoff_legend_due, 0)          \
    X(uint8_t, ias_landing_bugs_req, 0)             \
    X(uint8_t, ias_landing_legend_shown, 0)         \
    X(uint32_t, ias_landing_legend_due, 0)          \
    X(uint8_t, ias_vspeed_display, 0)               \
    X(uint8_t, ias_call_80kt_done, 0)               \
    X(uint8_t, ias_call_v1_done, 0)                 \
    X(uint8_t, ias_call_vr_done, 0)                 \
    X(uint8_t, overspeed_warning, 0)                \
    X(double, vsi_fpm, 0.0)                         \
    X(double, mach_needle, 0.0)

// Standby horizon, radio altimeter and other instruments.
#define STANDBY_INSTRUMENTS_STATE(X)                \
    X(uint8_t, ralt_on, 0)                          \
    X(uint8_t, ralt_valid, 0)                       \
    X(double, ralt_needle_ft, 0.0)                  \
    X(uint32_t, ralt_dh_ft, 0)                      \
    X(uint8_t, ralt_below_dh, 0)                    \
    X(uint8_t, ralt_test, 0)                        \
    X(uint8_t, ralt_warmup_started, 0)              \
    X(uint32_t, ralt_warmup_due, 0)                 \
    X(uint8_t, ralt_lamp_test_req, 0)               \
    X(uint8_t, ralt_lamp_test_running, 0)           \
    X(uint32_t, ralt_lamp_test_due, 0)              \
    X(uint8_t, ralt_dh_test_req, 0)                 \
    X(uint8_t, ralt_dh_test_running, 0)             \
    X(uint32_t, ralt_dh_test_due, 0)                \
    X(uint8_t, ralt_test_running, 0)                \
    X(uint32_t, ralt_test_due, 0)                   \
    X(uint8_t, ralt_warmup_lamp_shown, 0)           \
    X(uint8_t, ralt_dh_lamp_shown, 0)               \
    X(uint8_t, ralt_test_lamp_shown, 0)             \
    X(uint8_t, ralt_off_flag_shown, 0)              \
    X(double, stby_bank_shown, 0.0)                 \
    X(double, stby_pitch_shown, 0.0)                \
    X(uint8_t, stby_bank_erecting, 0)               \
    X(uint8_t, stby_pitch_erecting, 0)              \
    X(int32_t, stby_horizon_trim, 0)                \
    X(double, turn_needle, 0.0)                     \
    X(double, turn_ball_x, 0.0)                     \
    X(double, turn_ball_y, 0.0)                     \
    X(double, clock_hour_value, 0.0)                \
    X(uint32_t, chrono_seconds, 0)                  \
    X(uint32_t, chrono_minutes, 0)                  \
    X(uint32_t, chrono_reference, 0)                \
    X(uint32_t, clock_bezel_angle, 0)               \
    X(uint8_t, chrono_running, 0)                   \
    X(uint8_t, clock_set_mode, 0)                   \
    X(uint8_t, chrono_reset_req, 0)                 \
    X(uint8_t, compass_toggle, 0)

#define FLIGHT_STATE(X)             \
    AUTOPILOT_STATE(X)              \
    FLIGHT_DIRECTOR_STATE(X)        \
    HSI_STATE(X)                    \
    AIR_DATA_STATE(X)               \
    STANDBY_INSTRUMENTS_STATE(X)

QEROLINT_DECLARE_STATE(FLIGHT_STATE)
