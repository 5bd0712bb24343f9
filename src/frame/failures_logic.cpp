#include "frame/failures_logic.h"

#include <cmath>
#include <limits>

#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "flight/flight_state.h"
#include "engines/engines_state.h"
#include "frame/aircraft_presets.h"
#include "frame/frame_state.h"
#include "frame/numeric.h"
#include "fuel/fuel_state.h"
#include "host/panel_host.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {

const TimedFailure timed_failures[6] = {
    {fail_eng1_selected, fail_eng1_min, fail_eng1_valid_s, fail_eng1_min_shown},
    {fail_eng1_fire_opt, fail_eng1_fire_min, fail_eng1_fire_valid_s, fail_eng1_fire_min_shown},
    {fail_eng2_opt, fail_eng2_min, fail_eng2_valid_s, fail_eng2_min_shown},
    {fail_gen1_opt, fail_gen1_min, fail_gen1_valid_s, fail_gen1_min_shown},
    {fail_gen2_opt, fail_gen2_min, fail_gen2_valid_s, fail_gen2_min_shown},
    {fail_hyd_green_opt, fail_hyd_green_min, fail_hyd_green_valid_s, fail_hyd_green_min_shown},
};

namespace {

enum : uint8_t { fire_burning = 1 };
enum : int8_t { fuel_heater_off = 0, fuel_heater_auto = 100 };

constexpr uint32_t random_period_s = 1080;

void clear_timed_failures() {
    for (const TimedFailure& failure : timed_failures) failure.option = option_off;
}

void fail_engine_1() {
    if (read_token<0x234>() == 0.0) send_key_event(0x10309, 1);
}

void fail_engine_2() {
    if (read_token<0x23E>() == 0.0) send_key_event(0x1030A, 1);
}

// Engines running: the last switches of a ready aircraft.
void engines_running() {
    master_sw_pos = master_plane_batt;
    bleed_sw_left = 1;
    bleed_sw_right = 1;
}

void easy_start() {
    if (read_token<0x364>() == 1.0) {
        send_key_event(0x10355, 0);
        send_key_event(0x10002, 0);
    }
    if (forward_door_open_read > 0.0) fwd_door_request = 0;
    stairs_request = 0;
    fail_eng1_selected = option_off;
    fail_eng1_fire_opt = option_off;
    eng1_fire_source = 0;
    fail_eng2_opt = option_off;
    fail_gen1_opt = option_off;
    fail_gen2_opt = option_off;
    fail_hyd_green_opt = option_off;
    cold_start_opt = option_off;
    autostart_opt = option_off;
    preset_ready_switches();
    fuel_heater_left_sw = fuel_heater_auto;
    fuel_heater_right_sw = fuel_heater_auto;
    rack_cooling_sel = 2;
    navlights_sw = 1;
    anticoll_sw = 1;
    pitot_heat_left_sw = 1;
    pitot_heat_right_sw = 1;
    stall_det_sw = 1;
    ralt_on = 1;
    if (start_engines()) {
        engines_running();
        ap_engage_switch = 1;
        easy_start_opt = option_off;
    }
}

void cold_start() {
    preset_cold_switches();
    fuel_heater_left_sw = fuel_heater_off;
    fuel_heater_right_sw = fuel_heater_off;
    rack_cooling_sel = 0;
    ap_engage_switch = 0;
    cold_start_opt = option_off;
}

void autostart() {
    clear_timed_failures();
    easy_start_opt = option_off;
    cold_start_opt = option_off;
    preset_ready_switches();
    if (start_engines()) {
        engines_running();
        autostart_opt = option_off;
    }
}

void elec_auto() {
    fail_gen1_opt = option_off;
    fail_gen2_opt = option_off;
    cold_start_opt = option_off;
    norm_batt_bus_sel = norm_batt_sel_norm;
    extpwr_requested = 1;
    master_sw_pos = master_gnd_power;
    dcgen_lh_guard_open = 0;
    dcgen_rh_guard_open = 0;
    dcgen_lh_sw = 1;
    dcgen_rh_sw = 1;
    conv_stby_sw = 1;
    conv1_sw = 1;
    tadg_sw_pos = tadg_switch_on;
}

// The count-down shows whole minutes left, never below 0 nor beyond what
// the display holds, whatever the clock reads.
void count_down(const TimedFailure& failure, double t, bool before_deadline) {
    if (failure.option != option_active) {
        failure.minutes_shown = failure.delay_min;
        return;
    }
    if (!before_deadline || failure.minutes_shown == 0) return;
    const double validated_min = std::floor(failure.validated_s / 60.0);
    failure.minutes_shown = truncate_to<uint8_t>(failure.delay_min - (t / 60.0 - validated_min) + 0.99);
}

void generator_failure(const TimedFailure& failure, bool due, uint8_t& tripped) {
    if (failure.option == option_active) {
        elec_auto_opt = option_off;
        if (due && tripped == 0) tripped = 1;
    } else {
        tripped = 0;
    }
}

void timed(double t) {
    const double airspeed = read_token<0x3D>();
    bool due[6];
    for (int i = 0; i < 6; ++i) {
        const TimedFailure& failure = timed_failures[i];
        const double deadline = failure.validated_s + 60.0 * failure.delay_min;
        due[i] = t >= deadline;
        count_down(failure, t, t < deadline);
        due[i] = due[i] && failure.option == option_active;
    }
    if (due[0] && airspeed >= fail_eng1_kt) fail_engine_1();
    if (due[1] && airspeed >= fail_eng1_fire_kt && eng1_fire_source == 0) eng1_fire_source = fire_burning;
    if (due[2] && airspeed >= fail_eng2_kt) fail_engine_2();
    generator_failure(timed_failures[3], due[3], dcgen_lh_tripped);
    generator_failure(timed_failures[4], due[4], dcgen_rh_tripped);
    if (fail_hyd_green_opt == option_active) {
        hyd_air_auto_opt = option_off;
        if (due[5]) hyd_green_level_fault = 1;
    } else {
        hyd_green_level_fault = 0;
    }
}

// Draws the item of this frame's cycle when the due time has come; the due
// time stops at the top of its range rather than wrapping back to the start.
void draw_random_item(double t, uint8_t flip) {
    if (fail_random_flip != flip || !(t >= fail_random_due_s)) return;
    fail_random_item = fail_random_cycle;
    const uint32_t top = std::numeric_limits<uint32_t>::max();
    fail_random_due_s = fail_random_due_s > top - random_period_s ? top : fail_random_due_s + random_period_s;
    fail_random_flip = flip ? 0 : 1;
}

void random_failures(double t) {
    if (fail_random_opt != option_active) {
        fail_random_cycle = 0;
        fail_random_due_s = 56;
        return;
    }
    elec_auto_opt = option_off;
    hyd_air_auto_opt = option_off;
    fail_random_cycle = fail_random_cycle >= 9 ? 1 : fail_random_cycle + 1;
    draw_random_item(t, 0);
    draw_random_item(t, 1);
    switch (fail_random_item) {
        case 1: fail_engine_1(); break;
        case 2:
        case 4: eng1_fire_source = fire_burning; break;
        case 3: fail_engine_2(); break;
        case 5: dcgen_lh_tripped = 1; break;
        case 6: dcgen_rh_tripped = 1; break;
        case 7:
        case 8:
        case 9:
            hyd_green_pump1_failed = 1;
            hyd_green_pump2_failed = 1;
            break;
        default: break;
    }
}

void typical_events_2() {
    elec_auto_opt = option_off;
    hyd_air_auto_opt = option_off;
    fail_random_opt = option_off;
    if (!(read_token<0x3D>() > 130.0)) return;
    if (fail_typical2_done == 0 && fail_eng1_fire_opt == option_off) {
        fail_eng1_fire_opt = option_active;
        fail_typical2_done = 1;
    }
    if (read_token<0x38B>() > 15.0) dcgen_rh_tripped = 1;
}

void cancel_all() {
    clear_timed_failures();
    eng1_fire_source = 0;
    hyd_green_leak = 0;
    fail_typical1_opt = option_off;
    fail_typical2_opt = option_off;
    fail_typical2_done = 0;
    fail_cancel_opt = option_off;
}

}  // namespace

void run_failures(uint8_t count_now) {
    if (easy_start_opt == option_active) easy_start();
    if (cold_start_opt == option_active) cold_start();
    if (autostart_opt == option_active) autostart();
    if (elec_auto_opt == option_active) elec_auto();
    if (hyd_air_auto_opt == option_active && fail_hyd_green_opt == option_active) yellow_selector = 2;

    const double t = read_token<0x25C>();
    timed(t);
    random_failures(t);
    if (fail_typical2_opt == option_active) typical_events_2();
    if (fail_typical1_opt == option_active) hyd_green_leak = 1;
    if (fail_cancel_opt == option_active) cancel_all();
    if (count_now == fail_count_valid) fail_valid_pending = 0;
}

}  // namespace qerolint
