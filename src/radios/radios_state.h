// Radio control panels, transponder and cabin signs: module-wide state, as
// X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// COM, NAV and ADF panels, audio selector and cockpit sound volume.
#define RADIO_PANELS_STATE(X)

// Transponder and cabin signs.
#define TRANSPONDER_STATE(X)

#define RADIOS_STATE(X)       \
    RADIO_PANELS_STATE(X)     \
    TRANSPONDER_STATE(X)

QEROLINT_DECLARE_STATE(RADIOS_STATE)
