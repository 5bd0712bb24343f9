// Autopilot and flight instruments: module-wide state, as X(type, name,
// initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Autopilot panel, modes and targets.
#define AUTOPILOT_STATE(X)

// Flight director and attitude indicator.
#define FLIGHT_DIRECTOR_STATE(X)

// HSI and navigation indicators.
#define HSI_STATE(X)


// Air data instruments.
#define AIR_DATA_STATE(X)

// Standby horizon, radio altimeter and other instruments.
#define STANDBY_INSTRUMENTS_STATE(X)

#define FLIGHT_STATE(X)             \
    AUTOPILOT_STATE(X)              \
    FLIGHT_DIRECTOR_STATE(X)        \
    HSI_STATE(X)                    \
    AIR_DATA_STATE(X)               \
    STANDBY_INSTRUMENTS_STATE(X)

QEROLINT_DECLARE_STATE(FLIGHT_STATE)
