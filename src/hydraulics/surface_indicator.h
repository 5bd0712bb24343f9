// What the control-surface and autopilot servo indicators share: a needle
// that follows a host position scaled to its dial, frozen while its
// repeater bus or the servo controls are unpowered.
#pragma once

#include <cmath>

#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {

// The repeaters need the 26 V AC bus and powered servo controls; a position
// the host cannot give leaves the needle where it was.
inline void follow_surface(double& shown, double position, double scale) {
    if (!ac26_bus_powered || flight_controls_unpowered) return;
    if (std::isnan(position)) return;
    shown = position * scale;
}

// The autopilot servo indicators read the host autopilot's channel while it
// is engaged, and rest at zero otherwise.
inline double autopilot_channel(double engaged, double channel) {
    if (engaged != 1.0 || std::isnan(channel)) return 0.0;
    return channel * 100.0;
}

// No clickable area: the list only carries the host's tooltip for the
// control-surface indicators.
inline constexpr uint32_t surface_tooltip_id = 0xAA37;

constexpr MouseArea surface_areas_open() { return areas_open_with_help(surface_tooltip_id); }

}  // namespace qerolint
