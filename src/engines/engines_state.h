// The engines' module-wide state, as X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Engine starting. Only what the electrical network reads is declared so far;
// the starting panel brings the rest.
#define ENGINE_START_STATE(X)              \
    X(uint8_t, eng1_starter_engaged, 0)    \
    X(uint8_t, eng2_starter_engaged, 0)

// Fire warning. Only the bell's slot is declared so far (0 quiet, 1 raised:
// the bell rings, 2 acknowledged); the fire gauges bring the rest.
#define ENGINE_FIRE_STATE(X)                \
    X(uint8_t, alarm_eng_fire, 0)

// Engine instruments.
#define ENGINE_INSTRUMENTS_STATE(X)


// Throttles and HP fuel cocks: the cocks (1 open) and where each throttle
// lever is drawn (164 at idle, plus the throttle's magnitude / 100).
#define THROTTLES_STATE(X)                 \
    X(uint8_t, hp_cock_left_open, 1)       \
    X(uint8_t, hp_cock_right_open, 1)      \
    X(int32_t, throttle1_lever_disp, 0)    \
    X(int32_t, throttle2_lever_disp, 0)    \
    X(uint8_t, eng1_fire, 0)            /* owned by engines */ \
    X(uint8_t, eng1_extinguished, 0)    /* owned by engines */

#define ENGINES_STATE(X)          \
    ENGINE_START_STATE(X)         \
    ENGINE_INSTRUMENTS_STATE(X)   \
    ENGINE_FIRE_STATE(X)          \
    THROTTLES_STATE(X)

QEROLINT_DECLARE_STATE(ENGINES_STATE)
