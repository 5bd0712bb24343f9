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


// Throttles and HP fuel cocks. Only what the electrical network reads is
// declared so far; their gauges bring the rest.
#define THROTTLES_STATE(X)                 \
    X(uint8_t, hp_cock_left_open, 1)       \
    X(uint8_t, hp_cock_right_open, 1)

#define ENGINES_STATE(X)          \
    ENGINE_START_STATE(X)         \
    ENGINE_INSTRUMENTS_STATE(X)   \
    ENGINE_FIRE_STATE(X)          \
    THROTTLES_STATE(X)

QEROLINT_DECLARE_STATE(ENGINES_STATE)
