// The engines' module-wide state, as X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Engine starting and ignition. Ignition switches: 0 OFF, 30 CONTINUOUS,
// any other value RELIG. counting down to OFF.
#define ENGINE_START_STATE(X)              \
    X(uint8_t, eng1_starter_engaged, 0)    \
    X(uint8_t, eng2_starter_engaged, 0)    \
    X(uint8_t, eng_start_selector, 0)      \
    X(uint8_t, start_mode_lever, 0)        \
    X(uint8_t, start_request1, 0)          \
    X(uint8_t, start_request2, 0)          \
    X(uint8_t, ign1_sw, 0)                 \
    X(uint8_t, ign2_sw, 0)                 \
    X(uint8_t, starter_supply_v, 0)

// Engine instruments: the displayed EPR (x 100), read by the anti-skid light,
// and the oil-quantity tests running.
#define ENGINE_INSTRUMENTS_STATE(X)        \
    X(double, epr1_needle, 0.0)            \
    X(double, epr2_needle, 0.0)            \
    X(uint8_t, oil_qty_test_left, 0)       \
    X(uint8_t, oil_qty_test_right, 0)

// Fire warning and extinguishers. Engine 1's fire source: 0 none, 1 burning,
// 3 put out. The bell's slot: 0 quiet, 1 raised (the bell rings), 2
// acknowledged.
#define ENGINE_FIRE_STATE(X)                \
    X(uint8_t, alarm_eng_fire, 0)           \
    X(uint8_t, eng1_fire_source, 0)         \
    X(uint8_t, eng1_fire, 0)                \
    X(uint8_t, eng2_fire, 0)                \
    X(uint8_t, eng1_extinguished, 0)        \
    X(uint8_t, eng2_extinguished, 0)        \
    X(uint8_t, eng1_fire_warn, 0)           \
    X(uint8_t, eng2_fire_warn, 0)           \
    X(uint8_t, eng1_fire_test, 0)           \
    X(uint8_t, eng2_fire_test, 0)           \
    X(uint8_t, eng_fire_ack, 0)

// Throttles and HP fuel cocks: the cocks (1 open) and where each throttle
// lever is drawn (164 at idle, plus the throttle's magnitude / 100).
#define THROTTLES_STATE(X)                 \
    X(uint8_t, hp_cock_left_open, 1)       \
    X(uint8_t, hp_cock_right_open, 1)      \
    X(int32_t, throttle1_lever_disp, 0)    \
    X(int32_t, throttle2_lever_disp, 0)

#define ENGINES_STATE(X)          \
    ENGINE_START_STATE(X)         \
    ENGINE_INSTRUMENTS_STATE(X)   \
    ENGINE_FIRE_STATE(X)          \
    THROTTLES_STATE(X)

QEROLINT_DECLARE_STATE(ENGINES_STATE)
