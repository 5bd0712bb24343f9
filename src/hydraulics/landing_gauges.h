// What the brake, spoiler, flap and gear gauges share: the host's on-ground
// flag, the pressure limits of the circuits feeding them, and a needle clamp
// that also survives a NaN from the host.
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

// A needle or moving image that limits its double to [Low, High] and keeps
// the limit; a NaN stored from the host goes to Low.
template <auto& Variable, int Low, int High>
double clamped_reading(Element*) {
    if (!(Variable >= Low)) Variable = Low;
    if (Variable > High) Variable = High;
    return Variable;
}

// The opening entry of an area list that carries a host tooltip number.
constexpr MouseArea areas_open_with_help(uint32_t help_id) {
    MouseArea made = areas_open();
    made.help_id = help_id;
    return made;
}

}  // namespace qerolint
