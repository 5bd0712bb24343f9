// Autopilot and flight instruments: module-wide state, as X(type, name,
// initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Autopilot panel, modes and targets.
#define AUTOPILOT_STATE(X)                         \
    X(uint8_t, ap_engage_switch, 0)                \
    X(uint8_t, ap_available, 0)                    \
    X(uint8_t, ap_engaged_latch, 0)                \
    X(uint8_t, ap_hdg_sel, 0)                      \
    X(uint8_t, ap_nav_capture, 0)                  \
    X(uint8_t, ap_nav_hold, 0)                     \
    X(int8_t, ap_nav_bank_latch, 0)                \
    X(uint8_t, ap_glide_path, 0)                   \
    X(uint8_t, ap_alt_hold, 0)                     \
    X(uint8_t, ap_alt_soft, 0)                     \
    X(uint8_t, ap_alt_capture_state, 0)            \
    X(int32_t, ap_alt_target, 0)                   \
    X(int32_t, ap_vs_target, 0)                    \
    X(double, ap_pitch_ref, 0.0)                   \
    X(double, ap_pitch_error, 0.0)                 \
    X(uint8_t, ap_pitch_settled, 0)                \
    X(uint8_t, ap_turn_mode, 0)                    \
    X(uint8_t, ap_turn_knob_out, 0)                \
    X(int32_t, ap_bank_command, 0)                 \
    X(int32_t, ap_aileron_base, 0)                 \
    X(int32_t, ap_bank_angle, 0)                   \
    X(uint8_t, ap_go_around, 0)                    \
    X(uint8_t, ap_yaw_assist_enabled, 0)           \
    X(double, ap_auto_coordination, 0.0)           \
    X(uint8_t, ap_rudder_state, 5)                 \
    X(int32_t, ap_rudder_command, 0)               \
    X(uint8_t, ap_wheel_up_anim, 0)                \
    X(uint8_t, ap_wheel_dn_anim, 0)                \
    X(uint8_t, ap_wheel_anim_running, 0)           \
    X(uint32_t, ap_wheel_anim_until, 0)            \
    X(uint8_t, ap_engage_memo, 0)                  \
    X(uint8_t, ap_glide_memo, 0)                   \
    X(uint8_t, ap_click_flag, 1)


// Flight director and attitude indicator. The bars rest out of view in OFF.
#define FLIGHT_DIRECTOR_STATE(X)                   \
    X(uint8_t, fd_mode, 0)                         \
    X(uint8_t, fd_go_around, 0)                    \
    X(double, fd_pitch_trim, 0.0)                  \
    X(double, fd_ref_course, 0.0)                  \
    X(double, fd_drift_angle, 0.0)                 \
    X(int32_t, fd_intercept_angle, 0)              \
    X(uint32_t, fd_heading_cmd, 0)                 \
    X(int32_t, fd_heading_error, 0)                \
    X(double, fd_nav_error, 0.0)                   \
    X(double, fd_bug_error, 0.0)                   \
    X(double, fd_nav_roll_target, 0.0)             \
    X(double, fd_hdg_roll_target, 0.0)             \
    X(double, fd_vs_nominal, 0.0)                  \
    X(double, fd_vs_cmd, -850.0)                   \
    X(double, fd_gs_pitch, 0.0)                    \
    X(double, fd_pitch_cmd_gs, 0.0)                \
    X(double, fd_pitch_cmd_att, 0.0)               \
    X(uint8_t, fd_gs_armed, 0)                     \
    X(uint8_t, fd_gs_captured, 0)                  \
    X(double, fd_roll_bar, 14.0)                   \
    X(double, fd_pitch_bar, -4.0)                  \
    X(double, fd_track_error, 0.0)                 \
    X(double, fd_bug_course_offset, 0.0)           \
    X(uint8_t, fd_roll_lock_fi, 0)                 \
    X(uint8_t, fd_roll_lock_vor_loc, 0)            \
    X(uint8_t, fd_roll_lock_app, 0)                \
    X(uint8_t, fd_roll_lock_go_around, 0)          \
    X(uint8_t, fd_pitch_lock_fi, 0)                \
    X(uint8_t, fd_pitch_lock_app, 0)               \
    X(uint8_t, fd_hdg_timer_state, 0)              \
    X(double, fd_hdg_timer_due, 0.0)               \
    X(uint8_t, fd_loc_gain, 3)                     \
    X(double, adi_bank, 0.0)                       \
    X(double, adi_pitch, 0.0)                      \
    X(uint8_t, adi_bank_erecting, 0)               \
    X(uint8_t, adi_pitch_erecting, 0)              \
    X(uint8_t, adi_fd_flag, 0)                     \
    X(uint8_t, adi_gyro_flag, 0)

// HSI and navigation indicators. The drums hold the digit they show, turning
// between digits.
#define HSI_STATE(X)                               \
    X(uint32_t, hsi_heading_bug, 0)                \
    X(uint32_t, hsi_bug_copy, 0)                   \
    X(uint32_t, hsi_course, 0)                     \
    X(double, hsi_card_angle, 0.0)                 \
    X(int32_t, hsi_course_pointer, 0)              \
    X(int32_t, hsi_bug_pointer, 0)                 \
    X(double, hsi_deviation_bar, 0.0)              \
    X(double, hsi_gs_pointer, -1.0)                \
    X(uint8_t, hsi_dme_mode, 0)                    \
    X(double, hsi_dme_distance, 0.0)               \
    X(int16_t, hsi_course_knob, 0)                 \
    X(int16_t, hsi_heading_knob, 0)                \
    X(uint8_t, hsi_bug_readout_request, 0)         \
    X(uint8_t, hsi_bug_readout_shown, 0)           \
    X(int32_t, hsi_bug_readout_start, 0)           \
    X(uint8_t, hsi_to_shown, 0)                    \
    X(uint8_t, hsi_from_shown, 0)                  \
    X(uint8_t, hsi_gs_flag_shown, 0)               \
    X(uint8_t, hsi_gs_scale_shown, 0)              \
    X(uint8_t, hsi_nav_off_shown, 0)               \
    X(uint8_t, hsi_dme_cover_shown, 0)             \
    X(uint8_t, hsi_off_flag_shown, 0)              \
    X(double, hsi_dme_drum_hundreds, 0.0)          \
    X(double, hsi_dme_drum_tens, 0.0)              \
    X(double, hsi_dme_drum_units, 0.0)             \
    X(double, hsi_course_drum_hundreds, 0.0)       \
    X(double, hsi_course_drum_tens, 0.0)           \
    X(double, hsi_course_drum_units, 0.0)          \
    X(double, hsi_bug_drum_hundreds, 0.0)          \
    X(double, hsi_bug_drum_tens, 0.0)              \
    X(double, hsi_bug_drum_units, 0.0)             \
    X(uint8_t, dme_selector, 1)                    \
    X(double, dme_distance, 0.0)                   \
    X(uint8_t, dme_cover_shown, 0)                 \
    X(double, dme_drum_hundreds, 0.0)              \
    X(double, dme_drum_tens, 0.0)                  \
    X(double, dme_drum_units, 0.0)                 \
    X(double, rmi_vor_card, 0.0)                   \
    X(double, rmi_vor_needle1, 0.0)                \
    X(double, rmi_vor_needle2, 0.0)                \
    X(double, rmi_adf_card, 0.0)                   \
    X(double, rmi_adf_needle1, 0.0)                \
    X(double, rmi_adf_needle2, 0.0)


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
