// Bleed air, pressurisation, air conditioning, anti-icing and lights:
// module-wide state, as X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Bleed air and cabin pressurisation. Switch 1 OPEN, 0 CLOSED; valve travel
// 0 shut to 255 open; manifold pressure in tenths of PSI.
#define BLEED_STATE(X)                          \
    X(uint8_t, bleed_valve_left_pos, 0)         \
    X(uint8_t, bleed_valve_right_pos, 0)        \
    X(uint8_t, bleed_avail_left, 0)             \
    X(uint8_t, bleed_avail_right, 0)            \
    X(uint8_t, bleed_sw_left, 1)                \
    X(uint8_t, bleed_sw_right, 1)               \
    X(uint8_t, bleed_n2_high_left, 0)           \
    X(uint8_t, bleed_n2_high_right, 0)          \
    X(uint8_t, start_vent_left, 0)              \
    X(uint8_t, start_vent_right, 0)             \
    X(uint8_t, bleed_switch_valve_left, 0)      \
    X(uint8_t, bleed_switch_valve_right, 0)     \
    X(uint16_t, bleed_manifold_left, 0)         \
    X(uint16_t, bleed_manifold_right, 0)        \
    X(float, bleed_temp_left, 15.0f)            \
    X(float, bleed_temp_right, 15.0f)           \
    /* cabin pressure controller */             \
    X(int16_t, cabin_alt_sel_ft, 0)             \
    X(int16_t, cabin_rate_sel_fpm, 500)         \
    X(float, cabin_ctrl_baro_inhg, 29.9f)       \
    /* cabin model */                           \
    X(float, cabin_alt_ft, 0.0f)                \
    X(int16_t, cabin_rate_fpm, 0)               \
    X(float, cabin_diff_psi, 0.0f)              \
    X(uint8_t, press_mode, 0)                   \
    X(uint8_t, cabin_pressurised, 0)            \
    X(uint8_t, ground_vent_valve, 0)            \
    X(uint8_t, cabin_excess_alt, 0)

// Air conditioning, temperature control and radio rack cooling. Switches:
// 100 AUTO, 0 centre, 1..12 COLD or HOT springing back. Direction codes:
// 2 cockpit COLD, 3 cockpit HOT, 4 cabin COLD, 5 cabin HOT.
#define AIR_CONDITIONING_STATE(X)               \
    X(uint8_t, cockpit_temp_sel, 30)            \
    X(uint8_t, cabin_temp_sel, 30)              \
    X(uint8_t, cockpit_temp_sw, 100)            \
    X(uint8_t, cabin_temp_sw, 100)              \
    X(uint8_t, temp_ctrl_last_dir, 0)           \
    X(uint8_t, cockpit_manual_dir, 2)           \
    X(uint8_t, cabin_manual_dir, 4)             \
    X(float, cockpit_temp_target_c, 22.0f)      \
    X(float, cabin_temp_target_c, 22.0f)        \
    X(float, cockpit_temp_c, 15.0f)             \
    X(float, cabin_temp_c, 15.0f)               \
    X(float, cockpit_duct_temp_c, 15.0f)        \
    X(float, cabin_duct_temp_c, 15.0f)          \
    X(uint8_t, rack_cooling_sel, 0)             \
    X(uint8_t, rack_venturi_valve, 0)           \
    X(uint8_t, rack_exhaust_valve, 0)

// Anti-icing, probe and window heat. Valve travels 0 shut to 100 open.
#define ANTI_ICE_STATE(X)                       \
    X(uint8_t, aoa_probe_test, 0)               \
    X(uint8_t, wing_flood_sw, 0)                \
    X(uint8_t, windshield_heat_sw, 0)           \
    X(uint8_t, pitot_heat_left_sw, 0)           \
    X(uint8_t, pitot_heat_right_sw, 0)          \
    X(uint8_t, stall_det_sw, 0)                 \
    X(uint8_t, eng_antiice_sw_left, 0)          \
    X(uint8_t, eng_antiice_sw_right, 0)         \
    X(uint8_t, nacelle_antiice_sw_left, 0)      \
    X(uint8_t, nacelle_antiice_sw_right, 0)     \
    X(uint8_t, eng_antiice_valve_left, 0)       \
    X(uint8_t, eng_antiice_valve_right, 0)      \
    X(uint8_t, nacelle_antiice_valve_left, 0)   \
    X(uint8_t, nacelle_antiice_valve_right, 0)  \
    X(uint8_t, ice_detected, 0)                 \
    X(uint8_t, lead_edge_sw_left, 0)            \
    X(uint8_t, lead_edge_sw_right, 0)           \
    X(uint8_t, lead_edge_valve_left, 0)         \
    X(uint8_t, lead_edge_valve_right, 0)        \
    X(uint8_t, duct_overheat_test_left, 0)      \
    X(uint8_t, duct_overheat_test_right, 0)     \
    X(uint8_t, duct_overpress_test_left, 0)     \
    X(uint8_t, duct_overpress_test_right, 0)    \
    X(uint8_t, cabin_overpress_test, 0)         \
    X(uint8_t, lead_edge_overheat_test, 0)      \
    X(float, lead_edge_temp_c, 15.0f)           \
    X(float, lead_edge_temp_shown, 0.0f)        \
    X(float, duct_temp_left_c, 15.0f)           \
    X(float, duct_temp_right_c, 15.0f)

// Lights and upper-panel switches. The light toggles that several gauges
// send go out once a frame: the frame they went out in is kept as the two
// host clocks, with one bit per toggle.
#define LIGHTS_STATE(X)                         \
    X(uint8_t, taxilights_sw, 0)                \
    X(uint8_t, anticoll_sw, 0)                  \
    X(uint8_t, navlights_sw, 0)                 \
    X(uint8_t, panel_lights_sw, 0)              \
    X(uint8_t, up2_lights_sw, 0)                \
    X(uint8_t, landlights_sw, 0)                \
    X(int8_t, landlights_extend_sw, 0)          \
    X(uint8_t, landlights_extended, 0)          \
    X(uint8_t, light_toggles_sent, 0)           \
    X(double, light_toggles_tick, 0.0)          \
    X(double, light_toggles_time, 0.0)

#define AIR_STATE(X)              \
    BLEED_STATE(X)                \
    AIR_CONDITIONING_STATE(X)     \
    ANTI_ICE_STATE(X)             \
    LIGHTS_STATE(X)

QEROLINT_DECLARE_STATE(AIR_STATE)

namespace qerolint {

inline constexpr uint8_t bleed_valve_fully_open = 255;

}  // namespace qerolint
