// The engines' module-wide state, as X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Fire warning. Only the bell's slot is declared so far (0 quiet, 1 raised:
// the bell rings, 2 acknowledged); the fire gauges bring the rest.
#define ENGINE_FIRE_STATE(X)                \
    X(uint8_t, alarm_eng_fire, 0)

#define ENGINES_STATE(X)   \
    ENGINE_FIRE_STATE(X)

QEROLINT_DECLARE_STATE(ENGINES_STATE)
