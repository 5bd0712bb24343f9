// The fuel system's module-wide state, as X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Pumps, tank valves, crossfeed and feed pressure.
#define FUEL_FEED_STATE(X)

// Quantity, flow, used, temperature and heaters.
#define FUEL_QUANTITY_STATE(X)

#define FUEL_STATE(X)      \
    FUEL_FEED_STATE(X)     \
    FUEL_QUANTITY_STATE(X)

QEROLINT_DECLARE_STATE(FUEL_STATE)
