// The flight director mode selectors: OFF, FI, VOR LOC, APP, never 1.
#pragma once

#include <cstdint>

#include "electrical/electrical_state.h"
#include "flight/flight_state.h"
#include "frame/frame_state.h"
#include "frame/gauge.h"

namespace qerolint {

enum : uint8_t { fd_off = 0, fd_fi = 2, fd_vor_loc = 3, fd_app = 4 };

inline int32_t QEROLINT_HOST_CALL fd_rotate_anticlockwise(const Point*, uint32_t) {
    select_position(fd_mode, fd_mode <= fd_fi ? uint8_t{fd_off} : static_cast<uint8_t>(fd_mode - 1));
    return 0;
}

inline int32_t QEROLINT_HOST_CALL fd_rotate_clockwise(const Point*, uint32_t) {
    if (fd_mode == fd_off) {
        select_position(fd_mode, uint8_t{fd_fi});
    } else if (fd_mode < fd_app) {
        select_position(fd_mode, static_cast<uint8_t>(fd_mode + 1));
    }
    return 0;
}

// The selectors' lights: panel lighting on, with PP.42 or PP.11 essential.
inline bool fd_selector_lit() {
    return panel_light_level >= 3 && (bus_pp42_powered == 1 || bus_pp11_ess_powered == 1);
}

}  // namespace qerolint
