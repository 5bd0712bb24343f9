// The fuel system's module-wide state, as X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Pumps, tank valves, crossfeed and feed pressure. Pump switches: AUX 1 ON,
// 0 OFF, 2 NORM; MAIN 1 ON, 0 OFF. Host tank selectors as last read: 0 off,
// 2..5 that host tank, 6 anything else. Pressures in tenths of PSI.
#define FUEL_FEED_STATE(X)                  \
    X(uint8_t, lp_cock_left_open, 1)        \
    X(uint8_t, lp_cock_right_open, 1)       \
    X(uint8_t, pump_aux2_left_sw, 2)        \
    X(uint8_t, pump_aux1_left_sw, 2)        \
    X(uint8_t, pump_main2_left_sw, 1)       \
    X(uint8_t, pump_main1_left_sw, 1)       \
    X(uint8_t, pump_aux2_right_sw, 2)       \
    X(uint8_t, pump_aux1_right_sw, 2)       \
    X(uint8_t, pump_main2_right_sw, 1)      \
    X(uint8_t, pump_main1_right_sw, 1)      \
    X(uint8_t, pump_aux2_left_on, 0)        \
    X(uint8_t, pump_aux1_left_on, 0)        \
    X(uint8_t, pump_main2_left_on, 0)       \
    X(uint8_t, pump_main1_left_on, 1)       \
    X(uint8_t, pump_aux2_right_on, 0)       \
    X(uint8_t, pump_aux1_right_on, 0)       \
    X(uint8_t, pump_main2_right_on, 0)      \
    X(uint8_t, pump_main1_right_on, 1)      \
    X(uint8_t, valve_aux_left_open, 1)      \
    X(uint8_t, valve_main_left_open, 1)     \
    X(uint8_t, valve_aux_right_open, 1)     \
    X(uint8_t, valve_main_right_open, 1)    \
    X(uint8_t, crossfeed_open, 0)           \
    X(uint8_t, fuel_selector1_state, 0)     \
    X(uint8_t, fuel_selector2_state, 0)     \
    X(int16_t, fuel_press_left, 0)          \
    X(int16_t, fuel_press_right, 0)         \
    X(int16_t, fuel_press_left_shown, 0)    \
    X(int16_t, fuel_press_right_shown, 0)   \
    X(uint8_t, fuel_line_left_demand, 0)    \
    X(uint8_t, fuel_line_right_demand, 0)   \
    X(uint8_t, lowpress_left_test, 0)       \
    X(uint8_t, lowpress_right_test, 0)      \
    X(uint8_t, lowpress_left_lit, 0)        \
    X(uint8_t, lowpress_right_lit, 0)       \
    X(uint8_t, lowlvl_left_test, 0)         \
    X(uint8_t, lowlvl_right_test, 0)        \
    X(uint8_t, lowlvl_left_lit, 0)          \
    X(uint8_t, lowlvl_right_lit, 0)

// Quantity, flow, used, temperature and heaters. Main quantities in kg, aux
// quantities in tenths of kg. Heater switches: 100 AUTO, 0 centre, 1..12 HOT
// and -12..-1 COLD springing back. Test latches and warnings: 0 off, 1 lit,
// 2 acknowledged.
#define FUEL_QUANTITY_STATE(X)                  \
    X(double, fuel_main_left_kg, 200.0)         \
    X(double, fuel_main_right_kg, 200.0)        \
    X(double, fuel_main_left_shown, 0.0)        \
    X(double, fuel_main_right_shown, 0.0)       \
    X(double, fuel_aux_left, 0.0)               \
    X(double, fuel_aux_right, 0.0)              \
    X(double, fuel_aux_left_shown, 0.0)         \
    X(double, fuel_aux_right_shown, 0.0)        \
    X(uint8_t, qty_test_main_left, 0)           \
    X(uint8_t, qty_test_main_right, 0)          \
    X(uint8_t, qty_test_aux_left, 0)            \
    X(uint8_t, qty_test_aux_right, 0)           \
    X(double, fuel_used_left_kg, 0.0)           \
    X(double, fuel_used_right_kg, 0.0)          \
    X(uint8_t, fuel_used_reset_left, 0)         \
    X(uint8_t, fuel_used_reset_right, 0)        \
    X(double, fuel_flow_left_shown, 0.0)        \
    X(double, fuel_flow_right_shown, 0.0)       \
    X(float, fuel_temp_left_c, 15.0f)           \
    X(float, fuel_temp_right_c, 15.0f)          \
    X(int8_t, fuel_heater_left_sw, 0)           \
    X(int8_t, fuel_heater_right_sw, 0)          \
    X(uint8_t, lowtemp_left_test, 0)            \
    X(uint8_t, hightemp_left_test, 0)           \
    X(uint8_t, lowtemp_right_test, 0)           \
    X(uint8_t, hightemp_right_test, 0)          \
    X(uint8_t, fueltemp_warn_left, 0)           \
    X(uint8_t, fueltemp_warn_right, 0)          \
    X(uint8_t, fuellevel_warn, 0)

#define FUEL_STATE(X)      \
    FUEL_FEED_STATE(X)     \
    FUEL_QUANTITY_STATE(X)

QEROLINT_DECLARE_STATE(FUEL_STATE)
