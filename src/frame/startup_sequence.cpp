#include "frame/startup_sequence.h"

#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/aircraft_presets.h"
#include "flight/flight_state.h"
#include "frame/panel_windows.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {

namespace {

enum : uint8_t { step_waiting = 0, step_first = 1, step_last_preset = 9, step_close = 10, step_done = 11 };

constexpr uint32_t cockpit_windows[] = {
    window_gear,    window_autopilot, window_gps,      window_clock,   window_pedestal,
    window_adf2_com2, window_upper2,  window_tadg,     window_hydraulic, window_servos,
    window_fuel,    window_electrical, window_upper3,
};

constexpr uint32_t windows_closed_at_end[] = {
    window_gear,    window_autopilot, window_gps,    window_clock,     window_pedestal,
    window_adf2_com2, window_upper2,  window_tadg,   window_hydraulic, window_servos,
    window_fuel,    window_upper3,    window_failures, window_start_choice,
};

constexpr double loaded_in_flight_m = 100.0;

void cold_start() {
    send_key_event(0x101F5, 125);
    preset_cold_switches();
    alt_lh_sw = 0;
    alt_rh_sw = 0;
    ralt_on = 0;
}

// The easy start itself is the failures panel's: here the windows stay open
// for it, and an aircraft loaded in flight gets its bleed and cabin.
void easy_start(bool in_flight) {
    if (startup_step < step_last_preset) {
        send_window_keys(key_window_open, cockpit_windows);
        send_key_event(key_window_open, window_failures);
    } else {
        send_key_event(key_window_close, window_electrical);
    }
    if (in_flight) {
        bleed_valve_left_pos = bleed_valve_fully_open;
        bleed_valve_right_pos = bleed_valve_fully_open;
        bleed_avail_left = 1;
        bleed_avail_right = 1;
        cabin_alt_ft = 0.0f;
    }
    navlights_sw = 1;
    anticoll_sw = 1;
    easy_start_opt = 1;
}

}  // namespace

void run_startup_sequence() {
    if (startup_step == step_waiting) {
        send_window_keys(key_window_open, cockpit_windows);
        if (panel_load_choice == start_choice_none) {
            send_key_event(key_window_open, window_start_choice);
        } else {
            startup_step = step_first;
        }
    }
    if (startup_step >= step_first && startup_step <= step_last_preset) ++startup_step;

    if (startup_step >= step_first && startup_step <= step_last_preset) {
        const bool in_flight = read_token<0x266>() > loaded_in_flight_m;
        if (in_flight || panel_load_choice == start_choice_easy) {
            easy_start(in_flight);
        } else {
            cold_start();
        }
    }

    if (startup_step == step_close) {
        send_window_keys(key_window_close, windows_closed_at_end);
        startup_step = step_done;
    }
}

}  // namespace qerolint
