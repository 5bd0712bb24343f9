// Panel windows, start-up sequence and panel lighting: module-wide state, as
// X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Panel windows and lighting. Only the autopilot-off alarm slot and whether
// the night pictures show are declared so far; the panel-window and lighting
// gauges bring the rest.
#define PANEL_WINDOWS_STATE(X)              \
    X(uint8_t, alarm_ap_off, 0)             \
    X(uint8_t, panel_night_lit, 0)

// Start and failures panel.
#define FAILURES_PANEL_STATE(X)

#define FRAME_STATE(X)          \
    PANEL_WINDOWS_STATE(X)      \
    FAILURES_PANEL_STATE(X)

QEROLINT_DECLARE_STATE(FRAME_STATE)
