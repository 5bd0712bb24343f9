#include "frame/aircraft_presets.h"

#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/frame_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_state.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {

namespace {

void open_tank_valves() {
    valve_aux_left_open = 1;
    valve_main_left_open = 1;
    valve_aux_right_open = 1;
    valve_main_right_open = 1;
}

void normal_hydraulics() {
    hyd_green_shut_sw1 = 2;
    hyd_green_shut_sw2 = 2;
    hyd_blue_shut_sw1 = 2;
    hyd_blue_shut_sw2 = 2;
    yellow_selector = 0;
}

void generators_on_guards_closed() {
    dcgen_lh_guard_open = guard_closed;
    dcgen_rh_guard_open = guard_closed;
    dcgen_lh_sw = 1;
    dcgen_rh_sw = 1;
}

}  // namespace

void preset_cold_switches() {
    hp_cock_left_open = 0;
    hp_cock_right_open = 0;
    pump_aux2_left_sw = 0;
    pump_aux1_left_sw = 0;
    pump_main2_left_sw = 0;
    pump_main1_left_sw = 0;
    pump_aux2_right_sw = 0;
    pump_aux1_right_sw = 0;
    pump_main2_right_sw = 0;
    pump_main1_right_sw = 0;
    open_tank_valves();
    norm_batt_bus_sel = norm_batt_sel_norm;
    master_sw_pos = master_off;
    ac_source_sw = 0;
    generators_on_guards_closed();
    conv_stby_sw = 0;
    conv1_sw = 0;
    conv2_sw = 0;
    tadg_sw_pos = tadg_switch_off;
    normal_hydraulics();
    bleed_sw_left = 0;
    bleed_sw_right = 0;
    pitot_heat_left_sw = 0;
    pitot_heat_right_sw = 0;
    stall_det_sw = 0;
}

void preset_ready_switches() {
    norm_batt_bus_sel = norm_batt_sel_norm;
    extpwr_requested = 1;
    master_sw_pos = master_gnd_power;
    ac_source_sw = 2;
    generators_on_guards_closed();
    conv_stby_sw = 1;
    conv1_sw = 1;
    conv2_sw = 2;
    tadg_sw_pos = tadg_switch_on;
    open_tank_valves();
    pump_aux2_left_sw = 2;
    pump_aux1_left_sw = 2;
    pump_main2_left_sw = 1;
    pump_main1_left_sw = 1;
    pump_aux2_right_sw = 2;
    pump_aux1_right_sw = 2;
    pump_main2_right_sw = 1;
    pump_main1_right_sw = 1;
    normal_hydraulics();
}

bool start_engines() {
    const double n1_left = read_token<0x270>();
    const double n1_right = read_token<0x283>();
    const double n2_left = read_token<0x271>();
    const double n2_right = read_token<0x284>();
    if (n2_right <= 25.0) {
        if (extpwr_feeding) send_key_event(0x102FD, 0);
        if (n2_right >= 20.0) hp_cock_right_open = 1;
    }
    if (n2_left <= 25.0 && n1_right > 15.0) {
        if (extpwr_feeding) send_key_event(0x102FC, 0);
        if (n2_left >= 20.0) hp_cock_left_open = 1;
    }
    return n1_left >= 20.0 && n1_right >= 20.0;
}

}  // namespace qerolint
