// Bleed air, pressurisation, air conditioning and anti-icing: module-wide
// state, as X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Bleed air. Only what the master warning reads is declared so far; the AIR
// BLEED panels bring the rest.
#define BLEED_STATE(X)                      \
    X(uint8_t, bleed_valve_left_pos, 0)     \
    X(uint8_t, bleed_valve_right_pos, 0)    \
    X(uint8_t, bleed_avail_left, 0)         \
    X(uint8_t, bleed_avail_right, 0)

// Anti-icing and probe heat. Only what the stall warning reads is declared so
// far; the anti-ice gauges bring the rest.
#define ANTI_ICE_STATE(X)                   \
    X(uint8_t, aoa_probe_test, 0)

// Air conditioning, temperature control and radio rack cooling.
#define AIR_CONDITIONING_STATE(X)

// Lights and upper-panel switches.
#define LIGHTS_STATE(X)

#define AIR_STATE(X)              \
    BLEED_STATE(X)                \
    AIR_CONDITIONING_STATE(X)     \
    ANTI_ICE_STATE(X)             \
    LIGHTS_STATE(X)

QEROLINT_DECLARE_STATE(AIR_STATE)

namespace qerolint {

inline constexpr uint8_t bleed_valve_fully_open = 255;

}  // namespace qerolint
