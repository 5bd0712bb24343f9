// What the brake, spoiler, flap and gear gauges share: the host's on-ground
// flag, and the pressure limits of the circuits feeding them.
#pragma once

#include <cstdint>

#include "frame/gauge.h"
#include "host/panel_host.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {

// Green feeds the normal commands only above this; red is usable above its
// own limit.
inline constexpr uint16_t green_lost_at_or_below = 1750;
inline constexpr uint16_t red_usable_above = 950;

inline bool green_available() { return hyd_green_press > green_lost_at_or_below; }

// The host's on-ground flag is exactly 1.0 on the ground and 0.0 in the air;
// anything else is neither.
inline bool on_ground_flag(double flag) { return flag == 1.0; }
inline bool airborne_flag(double flag) { return flag == 0.0; }


}  // namespace qerolint
