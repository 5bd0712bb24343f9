// The electrical network's module-wide state, as X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// DC network: master switch, batteries, ground power, DC buses, TADG.
#define DC_NETWORK_STATE(X)                    \
    /* switch positions */                     \
    X(uint8_t, master_sw_pos, 2)               \
    X(uint8_t, stby_batt_sw_pos, 1)            \
    X(uint8_t, norm_batt_bus_sel, 1)           \
    X(uint8_t, tadg_sw_pos, 1)                 \
    /* one charge for all three batteries */   \
    X(int16_t, batt_charge, 1800)              \
    X(int32_t, batt_capacity, 1800)            \
    X(int8_t, batt_current_a, 0)               \
    X(uint8_t, batt_discharging, 0)            \
    X(uint8_t, batt_charging, 0)               \
    X(int32_t, batt_period_start_s, 0)         \
    X(int32_t, batt_charge_base, 0)            \
    /* computed flags */                       \
    X(uint8_t, batt_master_on, 0)              \
    X(uint8_t, stby_batt_connected, 0)         \
    X(uint8_t, dcgen_lh_online, 0)             \
    X(uint8_t, dcgen_rh_online, 0)             \
    X(uint8_t, bus_dcgen_powered, 0)           \
    X(uint8_t, bus_norm_batt_powered, 0)       \
    X(uint8_t, bus_stby_batt_powered, 0)       \
    X(uint8_t, bus_pp11_ess_powered, 0)        \
    X(uint8_t, bus_pp21_powered, 0)            \
    X(uint8_t, bus_pp22_powered, 0)            \
    X(uint8_t, bus_pp31_powered, 0)            \
    X(uint8_t, bus_pp32_powered, 0)            \
    X(uint8_t, bus_pp34_powered, 0)            \
    X(uint8_t, bus_pp41_powered, 0)            \
    X(uint8_t, bus_pp42_powered, 0)            \
    X(uint8_t, bus_radionav1_powered, 0)       \
    X(uint8_t, bus_radionav2_powered, 0)       \
    X(uint8_t, bus_extinguisher_powered, 0)    \
    X(uint8_t, extpwr_requested, 0)            \
    X(uint8_t, extpwr_allowed, 0)              \
    X(uint8_t, extpwr_connected, 0)            \
    X(uint8_t, extpwr_feeding, 0)              \
    X(uint8_t, tadg_on, 1)                     \
    X(uint8_t, host_elec_synced, 0)            \
    /* meter values */                         \
    X(int8_t, amp_batnorm_a, 0)                \
    X(int32_t, amp_batstby_a, 0)               \
    X(uint8_t, amp_gen1_a, 0)                  \
    X(uint8_t, amp_gen2_a, 0)                  \
    X(uint8_t, volt_dc_v, 0)                   \
    /* electrical hum */                       \
    X(uint8_t, elec_hum_state, 0)              \
    X(int32_t, elec_hum_due_tick, 0)

// AC network: alternators, AC ground power, transformer-rectifiers (TRs),
// converters and the AC buses.
#define AC_NETWORK_STATE(X)                    \
    /* switch positions */                     \
    X(uint8_t, alt_lh_sw, 1)                   \
    X(uint8_t, alt_rh_sw, 1)                   \
    X(uint8_t, ac_source_sw, 0)                \
    X(uint8_t, tr_lh_sw, 1)                    \
    X(uint8_t, tr_rh_sw, 1)                    \
    X(uint8_t, tr_lh_guard_open, 0)            \
    X(uint8_t, tr_rh_guard_open, 0)            \
    X(uint8_t, alt_volt_sel, 1)                \
    X(uint8_t, ac_volt_sel, 1)                 \
    X(uint8_t, ac26_transf_sel, 1)             \
    X(uint8_t, conv1_sw, 1)                    \
    X(uint8_t, conv2_sw, 2)                    \
    X(uint8_t, conv_stby_sw, 0)                \
    /* latched lamp tests */                   \
    X(uint8_t, alt_lh_test_overheat, 0)        \
    X(uint8_t, alt_lh_test_tripped, 0)         \
    X(uint8_t, alt_rh_test_overheat, 0)        \
    X(uint8_t, alt_rh_test_tripped, 0)         \
    /* computed state */                       \
    X(uint8_t, alt_lh_online, 0)               \
    X(uint8_t, alt_rh_online, 0)               \
    X(uint8_t, ac_gndpwr_connected, 0)         \
    X(uint8_t, tr_lh_on, 0)                    \
    X(uint8_t, tr_rh_on, 0)                    \
    X(uint8_t, conv1_running, 0)               \
    X(uint8_t, conv2_state, 0)                 \
    X(uint8_t, conv_stby_state, 0)             \
    X(uint8_t, ac115_bus_powered, 0)           \
    X(uint8_t, ac26_bus_powered, 0)            \
    /* meter values */                         \
    X(uint8_t, volt_ac_v, 0)                   \
    X(uint8_t, volt_alt_v, 0)                  \
    X(uint16_t, tr_line1_current_a, 0)         \
    X(uint16_t, tr_line2_current_a, 0)         \
    X(uint8_t, tr_line1_volt_v, 0)             \
    X(uint8_t, tr_line2_volt_v, 0)

// Generator switches with their guards and trip states, the MAIN CIRCUIT
// BREAKER panel, the DC voltmeter selector and the electrical fault flag.
#define ELECTRICAL_PROTECTION_STATE(X)         \
    /* DC generator switches and guards */     \
    X(uint8_t, dcgen_lh_sw, 1)                 \
    X(uint8_t, dcgen_rh_sw, 1)                 \
    X(uint8_t, dcgen_lh_guard_open, 0)         \
    X(uint8_t, dcgen_rh_guard_open, 0)         \
    /* 0 normal, 1 tripped, 2 acknowledged */  \
    X(uint8_t, dcgen_lh_tripped, 0)            \
    X(uint8_t, dcgen_rh_tripped, 0)            \
    /* lamp-test latches */                    \
    X(uint8_t, dcgen_lh_test_overheat, 0)      \
    X(uint8_t, dcgen_rh_test_overheat, 0)      \
    X(uint8_t, brk_lh_tripped_test, 0)         \
    X(uint8_t, brk_rh_tripped_test, 0)         \
    /* TRIPPED lights held after a trip */     \
    X(uint8_t, brk_lh_tripped_mem, 0)          \
    X(uint8_t, brk_rh_tripped_mem, 0)          \
    X(int8_t, brk_reset_lever, 0)              \
    X(uint8_t, dc_volt_sel, 0)                 \
    X(uint8_t, elec_fault, 0)

#define ELECTRICAL_STATE(X)      \
    DC_NETWORK_STATE(X)          \
    AC_NETWORK_STATE(X)          \
    ELECTRICAL_PROTECTION_STATE(X)

QEROLINT_DECLARE_STATE(ELECTRICAL_STATE)

namespace qerolint {

// Switch positions, by their labels.
enum : uint8_t { master_off = 0, master_gnd_power = 1, master_plane_batt = 2 };
enum : uint8_t { stby_batt_centre = 0, stby_batt_up = 1, stby_batt_start = 2 };
enum : uint8_t { norm_batt_sel_norm = 1, norm_batt_sel_alt = 2 };
enum : uint8_t { tadg_switch_off = 0, tadg_switch_on = 1 };
enum : uint8_t {
    dc_volts_bus_bars = 0,
    dc_volts_lh_gen = 1,
    dc_volts_rh_gen = 2,
    dc_volts_stby_batt1 = 3,
    dc_volts_stby_batt2 = 4,
    dc_volts_norm_batt = 5,
};
enum : uint8_t { dcgen_switch_off = 0, dcgen_switch_on = 1 };
// A generator's trip state; any but normal keeps it off line.
enum : uint8_t { dcgen_trip_normal = 0, dcgen_trip_tripped = 1, dcgen_trip_acknowledged = 2 };
// A TRIPPED light held on after a trip.
enum : uint8_t { brk_tripped_held = 2 };


// AC network positions and states, by their labels.
enum : uint8_t { alt_switch_off_reset = 0, alt_switch_on = 1 };
enum : uint8_t { ac_source_off = 0, ac_source_gnd_pwr = 1, ac_source_plane_alt = 2 };
enum : uint8_t { tr_switch_off_reset = 0, tr_switch_norm = 1 };
enum : uint8_t { alt_volts_lh = 1, alt_volts_rh = 2 };
enum : uint8_t {
    ac_volts_off = 0,
    ac_volts_1_ph_a = 1,
    ac_volts_1_ph_c = 2,
    ac_volts_2_ph_a = 3,
    ac_volts_2_ph_c = 4,
    ac_volts_26v_transf = 5,
};
enum : uint8_t { transf_syst1 = 1, transf_syst2 = 2 };
enum : uint8_t { conv_switch_centre = 0, conv_switch_up = 1, conv_switch_down = 2 };
enum : uint8_t { conv2_stopped = 0, conv2_own_side = 1, conv2_carrying_conv1 = 2 };
enum : uint8_t { conv_stby_stopped = 0, conv_stby_automatic = 1, conv_stby_selected = 2 };

}  // namespace qerolint
