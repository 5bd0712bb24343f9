// Radio control panels, transponder and cabin signs: module-wide state, as
// X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// COM, NAV and ADF panels, audio selector and cockpit sound volume. The
// frequencies themselves are the host's; the COM and NAV drums keep their
// own positions in their gauges.
#define RADIO_PANELS_STATE(X)                                  \
    /* audio selector: 1 up, 0 down */                         \
    X(uint8_t, marker_sw, 1)                                   \
    X(uint8_t, vhf_comm1_sw, 1)                                \
    X(uint8_t, vhf_comm2_sw, 0)                                \
    X(uint8_t, nav1_voice_sw, 0)                               \
    X(int8_t, volume_knob_pos, 0)                              \
    /* ADF panels */                                           \
    X(uint8_t, adf1_tenths_mode, 0)                            \
    X(uint8_t, adf1_on_sw, 0)                                  \
    X(uint8_t, adf1_sharp_sw, 1)                               \
    X(uint8_t, adf1_tenths_request, 0)                         \
    X(uint8_t, adf1_tenths_shown, 0)                           \
    X(double, adf1_tenths_time, 0.0)                           \
    X(uint8_t, adf2_tenths_mode, 0)                            \
    X(uint8_t, adf2_on_sw, 0)                                  \
    X(uint8_t, adf2_sharp_sw, 1)                               \
    X(uint8_t, adf2_tenths_request, 0)                         \
    X(uint8_t, adf2_tenths_shown, 0)                           \
    X(double, adf2_tenths_time, 0.0)                           \
    X(uint8_t, adf2_thousands, 0)

// Transponder and cabin signs.
#define TRANSPONDER_STATE(X)                                   \
    X(int32_t, xpdr_digit_1000, 0)                             \
    X(double, xpdr_digit_100, 0.0)                             \
    X(int32_t, xpdr_digit_10, 0)                               \
    X(double, xpdr_digit_1, 0.0)                               \
    /* 0 DISARM, 1 ARM, 2 ON */                                \
    X(uint8_t, emerg_exit_sw, 1)                               \
    /* 0 OFF, 1 FASTEN BELTS, 2 AFT DOOR OPEN ALLOWED */       \
    X(uint8_t, cabin_signs_sw, 0)                              \
    X(uint8_t, no_smoking_sw, 0)

#define RADIOS_STATE(X)       \
    RADIO_PANELS_STATE(X)     \
    TRANSPONDER_STATE(X)

QEROLINT_DECLARE_STATE(RADIOS_STATE)
