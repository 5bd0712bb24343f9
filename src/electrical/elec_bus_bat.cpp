// The battery-bus synoptic. Decides, every frame, the battery current and
// charge, which DC generators are on line and which DC buses are powered.
#include <algorithm>

#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"

namespace qerolint {
namespace {

// Set when the charge reaches 0 in a discharge period: the recomputed charge
// would otherwise come back as soon as the load drops with the dead buses.
#define PRIVATE_STATE(X) X(uint8_t, batt_exhausted, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(
    background,
    selector_norm,
    selector_alt,
    tie_contactor,              // NORM BATT. BUS to STAND-BY BATTERY BUS
    stby_bus_end_contactor,
    norm_batt_contactor,
    stby_batt1_contactor,
    stby_batt2_contactor,
    pp22_contactor,
    pp21_contactor,
);

constexpr int32_t capacity_with_stby_batteries = 1800;
constexpr int32_t capacity_norm_battery_only = 900;
constexpr int32_t charging_current_a = 50;

// Each DC generator's ammeter, by [both on line][TR lines loaded][TADG on]:
// the TR lines take part of the load.
constexpr uint8_t generator_load_a[2][2][2] = {{{40, 45}, {24, 24}}, {{22, 25}, {12, 12}}};

QEROLINT_GAUGE_ELEMENTS(elec_bus_bat, background_image(),
                        icon(0, 63),                                  // over both selector areas
                        icon(0, 63, Initially::hidden),
                        icon(122, 30, Initially::hidden),
                        icon(262, 30, Initially::hidden),
                        icon(30, 150, Initially::hidden),
                        icon(150, 150, Initially::hidden),
                        icon(200, 150, Initially::hidden),
                        icon(242, 95, Initially::hidden),
                        icon(202, 95, Initially::hidden));

bool stby_batteries_count() { return stby_batt_connected || stby_batt_sw_pos == stby_batt_start; }

// Uses last frame's generators.
int8_t battery_current() {
    if (!batt_master_on) return 0;
    if (stby_batt_sw_pos == stby_batt_start && (eng1_starter_engaged || eng2_starter_engaged) && !extpwr_feeding) {
        batt_charging = 0;
        return -120;
    }
    if ((dcgen_lh_online || dcgen_rh_online) && stby_batt_sw_pos == stby_batt_up) {
        batt_discharging = 0;
        // The current tapers to 0 over the last units of the charge.
        if (batt_charge > batt_capacity - charging_current_a) return static_cast<int8_t>(batt_capacity - batt_charge);
        return charging_current_a;
    }
    batt_charging = 0;
    return tadg_on ? -50 : -10;
}

// A time jump either way must neither overfill the battery nor wrap the charge.
int16_t within_capacity(int64_t charge) { return static_cast<int16_t>(std::clamp<int64_t>(charge, 0, batt_capacity)); }

void discharge(int64_t used_since_period_start) {
    if (batt_exhausted) {
        batt_charge = 0;
        return;
    }
    batt_charge = within_capacity(batt_capacity - used_since_period_start);
    if (batt_charge == 0) batt_exhausted = 1;
}

// Whole seconds since the running period began.
int64_t period_elapsed_s(double time_s) { return truncate_to<int32_t>(time_s - batt_period_start_s); }

void update_charge(double time_s) {
    const int32_t whole_seconds = truncate_to<int32_t>(time_s);
    if (batt_current_a < -1 && !batt_discharging) {
        batt_period_start_s = whole_seconds;
        batt_discharging = 1;
    }
    if (batt_discharging) {
        const int64_t elapsed = period_elapsed_s(time_s);
        switch (batt_current_a) {
            case -120: discharge(3 * elapsed); break;
            case -50: discharge(elapsed); break;
            case -10: discharge(elapsed / 3); break;
            default: break;
        }
    }
    if (batt_current_a > 0 && !batt_charging) {
        batt_period_start_s = whole_seconds;
        batt_charge_base = batt_charge;
        batt_charging = 1;
        batt_exhausted = 0;
    }
    if (batt_current_a > 0 && batt_charging) {
        if (batt_charge > batt_capacity) {
            batt_charge = static_cast<int16_t>(batt_capacity);
        } else {
            batt_charge = within_capacity(int64_t{batt_charge_base} + period_elapsed_s(time_s));
        }
    }
}

void update_generator_ammeters() {
    const bool both = dcgen_lh_online && dcgen_rh_online;
    const bool tr_lines_loaded = tr_line1_current_a + tr_line2_current_a > 0;
    const uint8_t share = generator_load_a[both][tr_lines_loaded][tadg_on != 0];
    amp_gen1_a = dcgen_lh_online ? share : 0;
    amp_gen2_a = dcgen_rh_online ? share : 0;
}

void update_battery_buses() {
    bus_dcgen_powered = dcgen_lh_online || dcgen_rh_online || extpwr_feeding;
    if (bus_dcgen_powered) {
        bus_stby_batt_powered = 1;
        bus_norm_batt_powered = 1;
    } else if (batt_master_on && batt_charge > 0) {
        bus_stby_batt_powered = stby_batt_connected;
        bus_norm_batt_powered = norm_batt_bus_sel == norm_batt_sel_norm ||
                                (stby_batt_connected && norm_batt_bus_sel == norm_batt_sel_alt);
    } else {
        bus_stby_batt_powered = 0;
        bus_norm_batt_powered = 0;
    }
}

// Uses last frame's TRs.
void update_load_buses() {
    const int trs_delivering = tr_lh_on + tr_rh_on;
    const bool both = dcgen_lh_online && dcgen_rh_online;
    const bool either = dcgen_lh_online || dcgen_rh_online;
    if (bus_dcgen_powered) {
        bus_pp41_powered = 1;
        bus_pp42_powered = 1;
        bus_pp31_powered = both || (either && trs_delivering >= 1);
        bus_pp32_powered = (both || extpwr_feeding) &&
                           (trs_delivering == 2 || (trs_delivering == 1 && read_token<0x3C>() == 0.0));
    } else {
        bus_pp31_powered = 0;
        bus_pp32_powered = 0;
        bus_pp41_powered = ac_gndpwr_connected || tr_lh_on;
        bus_pp42_powered = ac_gndpwr_connected || tr_rh_on;
    }
    bus_pp34_powered = bus_pp32_powered;
    bus_pp21_powered = bus_stby_batt_powered;
    bus_pp22_powered = bus_stby_batt_powered;
    bus_radionav1_powered = bus_stby_batt_powered;
    bus_radionav2_powered = bus_stby_batt_powered && bus_dcgen_powered;
    bus_pp11_ess_powered = bus_norm_batt_powered || extpwr_feeding || ac_gndpwr_connected || tr_lh_on;
    if (bus_pp11_ess_powered) bus_extinguisher_powered = 1;
}

// Ground power feeding the network keeps both generators off line.
bool generator_online(double n2_percent, bool host_failed, uint8_t tripped, uint8_t generator_switch,
                      uint8_t hp_cock_open) {
    return n2_percent > 20.0 && !host_failed && tripped == dcgen_trip_normal && !extpwr_feeding &&
           generator_switch == dcgen_switch_on && hp_cock_open == 1;
}

uint8_t dc_voltage() {
    const bool charge_left = batt_charge > 0;
    switch (dc_volt_sel) {
        case dc_volts_bus_bars: return bus_dcgen_powered ? 28 : 0;
        case dc_volts_lh_gen: return dcgen_lh_online ? 28 : 0;
        case dc_volts_rh_gen: return dcgen_rh_online ? 28 : 0;
        case dc_volts_stby_batt1:
        case dc_volts_stby_batt2: return stby_batt_connected && charge_left ? 24 : 0;
        case dc_volts_norm_batt: return batt_master_on && charge_left ? 24 : 0;
        default: return 0;
    }
}

// Brings the host's own electrical switches on once, then leaves them to the
// host for good.
void sync_host_switches() {
    if (host_elec_synced) return;
    const double switch_16c = read_token<0x16C>();
    const double switch_16b = read_token<0x16B>();
    const double switch_2e4 = read_token<0x2E4>();
    const double switch_235 = read_token<0x235>();
    const double switch_23f = read_token<0x23F>();
    if (batt_master_on && switch_16c == 0.0) send_key_event(0x102C1, 0);
    if (tadg_on && switch_2e4 == 0.0) send_key_event(0x102F5, 0);
    if (batt_master_on && switch_16b == 0.0) send_key_event(0x102C2, 0);
    if ((dcgen_lh_online || alt_lh_online) && switch_235 == 0.0) send_key_event(0x1033B, 0);
    if ((dcgen_rh_online || alt_rh_online) && switch_23f == 0.0) send_key_event(0x1033C, 0);
    if (switch_16c == 1.0 && switch_16b == 1.0 && switch_2e4 == 1.0 && switch_235 == 1.0 && switch_23f == 1.0) {
        host_elec_synced = 1;
    }
}

void update() {
    show(graphics, selector_norm, norm_batt_bus_sel == norm_batt_sel_norm);
    show(graphics, selector_alt, norm_batt_bus_sel != norm_batt_sel_norm);

    const bool host_failed = read_token_int<0x117>() == 1;
    stby_batt_connected = stby_batt_sw_pos == stby_batt_up && master_sw_pos == master_plane_batt;
    batt_capacity = stby_batteries_count() ? capacity_with_stby_batteries : capacity_norm_battery_only;
    batt_master_on = master_sw_pos == master_plane_batt;

    batt_current_a = battery_current();
    update_charge(read_token<0x25C>());

    amp_batnorm_a = batt_current_a;
    if (stby_batteries_count()) amp_batstby_a = batt_current_a;

    const double n2_left = read_token<0x271>();
    const double n2_right = read_token<0x284>();
    dcgen_lh_online = generator_online(n2_left, host_failed, dcgen_lh_tripped, dcgen_lh_sw, hp_cock_left_open);
    dcgen_rh_online = generator_online(n2_right, host_failed, dcgen_rh_tripped, dcgen_rh_sw, hp_cock_right_open);

    update_generator_ammeters();
    update_battery_buses();
    update_load_buses();
    volt_dc_v = dc_voltage();

    show(graphics, tie_contactor, bus_dcgen_powered && bus_stby_batt_powered);
    show(graphics, stby_bus_end_contactor, bus_dcgen_powered != 0);
    show(graphics, norm_batt_contactor, batt_master_on && bus_norm_batt_powered);
    show(graphics, stby_batt1_contactor, stby_batt_connected && bus_stby_batt_powered);
    show(graphics, stby_batt2_contactor, stby_batt_connected && bus_stby_batt_powered);
    show(graphics, pp22_contactor, bus_pp22_powered != 0);
    show(graphics, pp21_contactor, bus_pp21_powered != 0);

    sync_host_switches();
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 63, 41, 50, switch_click<norm_batt_bus_sel, norm_batt_sel_norm>),
    hand_area(41, 63, 41, 50, switch_click<norm_batt_bus_sel, norm_batt_sel_alt>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(elec_bus_bat, on_update<update>, areas)

}  // namespace qerolint
