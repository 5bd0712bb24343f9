// Panel windows, start-up sequence and panel lighting: module-wide state, as
// X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Panel windows, the start-up sequence, panel lighting and the AUTO PILOT
// OFF warning. overview_state: 2 first hover pending, 0 normal, 10 automatic
// opening off. panel_light_level: 0 off, 1 and 2 switching off, 3 on but not
// lit, 4 and 5 lit (5 once the window refresh is done).
#define PANEL_WINDOWS_STATE(X)              \
    X(uint8_t, alarm_ap_off, 0)             \
    X(uint8_t, panel_night_lit, 0)          \
    X(uint8_t, overview_state, 2)           \
    X(uint8_t, overview_hover, 0)           \
    X(uint8_t, panload_hover, 0)            \
    X(uint8_t, panel_load_choice, 0)        \
    X(uint8_t, startup_step, 0)             \
    X(uint8_t, testgauge_mode, 0)           \
    X(uint8_t, ap_off_warn, 0)              \
    X(uint8_t, ap_off_light, 0)             \
    X(uint8_t, ap_off_timing, 0)            \
    X(uint32_t, ap_off_due_tick, 0)         \
    X(uint8_t, ap_glide_popup_state, 0)     \
    X(uint8_t, panel_light_level, 0)

// Start and failures panel. Options: 0 off, 2 selected, 1 active after
// VALID. Per timed failure: the validation time (whole seconds of simulation
// time) and the minutes shown.
#define FAILURES_PANEL_STATE(X)                 \
    X(uint8_t, easy_start_opt, 0)               \
    X(uint8_t, cold_start_opt, 0)               \
    X(uint8_t, fail_eng1_selected, 0)           \
    X(uint8_t, fail_eng1_fire_opt, 0)           \
    X(uint8_t, fail_eng2_opt, 0)                \
    X(uint8_t, autostart_opt, 0)                \
    X(uint8_t, fail_gen1_opt, 0)                \
    X(uint8_t, fail_gen2_opt, 0)                \
    X(uint8_t, elec_auto_opt, 0)                \
    X(uint8_t, fail_hyd_green_opt, 0)           \
    X(uint8_t, hyd_air_auto_opt, 0)             \
    X(uint8_t, fail_typical1_opt, 0)            \
    X(uint8_t, fail_typical2_opt, 0)            \
    X(uint8_t, fail_random_opt, 0)              \
    X(uint8_t, fail_cancel_opt, 0)              \
    X(uint8_t, fail_eng1_min, 0)                \
    X(uint8_t, fail_eng1_fire_min, 0)           \
    X(uint8_t, fail_eng2_min, 0)                \
    X(uint8_t, fail_gen1_min, 0)                \
    X(uint8_t, fail_gen2_min, 0)                \
    X(uint8_t, fail_hyd_green_min, 0)           \
    X(uint8_t, fail_eng1_kt, 0)                 \
    X(uint8_t, fail_eng1_fire_kt, 0)            \
    X(uint8_t, fail_eng2_kt, 0)                 \
    X(uint32_t, fail_eng1_valid_s, 0)           \
    X(uint32_t, fail_eng1_fire_valid_s, 0)      \
    X(uint32_t, fail_eng2_valid_s, 0)           \
    X(uint32_t, fail_gen1_valid_s, 0)           \
    X(uint32_t, fail_gen2_valid_s, 0)           \
    X(uint32_t, fail_hyd_green_valid_s, 0)      \
    X(uint8_t, fail_eng1_min_shown, 0)          \
    X(uint8_t, fail_eng1_fire_min_shown, 0)     \
    X(uint8_t, fail_eng2_min_shown, 0)          \
    X(uint8_t, fail_gen1_min_shown, 0)          \
    X(uint8_t, fail_gen2_min_shown, 0)          \
    X(uint8_t, fail_hyd_green_min_shown, 0)     \
    X(uint8_t, fail_count_now, 0)               \
    X(uint8_t, fail_count_valid, 0)             \
    X(uint8_t, fail_valid_pending, 0)           \
    X(uint8_t, fail_random_cycle, 0)            \
    X(uint8_t, fail_random_item, 0)             \
    X(uint8_t, fail_random_flip, 0)             \
    X(uint32_t, fail_random_due_s, 56)          \
    X(uint8_t, fail_typical2_done, 0)

#define FRAME_STATE(X)          \
    PANEL_WINDOWS_STATE(X)      \
    FAILURES_PANEL_STATE(X)

QEROLINT_DECLARE_STATE(FRAME_STATE)
