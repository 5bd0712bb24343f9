// The electrical network's module-wide state, as X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// DC network. Only the bus flags the warnings read are declared so far; the
// DC network brings the rest.
#define DC_NETWORK_STATE(X)                    \
    X(uint8_t, bus_pp11_ess_powered, 0)        \
    X(uint8_t, bus_pp31_powered, 0)            \
    X(uint8_t, bus_pp41_powered, 0)

#define ELECTRICAL_STATE(X)      \
    DC_NETWORK_STATE(X)

QEROLINT_DECLARE_STATE(ELECTRICAL_STATE)
