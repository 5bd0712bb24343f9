// What the pressurisation gauges read from the host and from each other.
#pragma once

#include "air/air_state.h"
#include "flight/flight_state.h"
#include "host/panel_host.h"

namespace qerolint {

// A host reading kept within what the cabin model can take: NaN reads 0, and
// anything beyond the limits reads the limit.
inline double host_reading_within(double value, double limit) {
    if (value != value) return 0.0;
    return value > limit ? limit : (value < -limit ? -limit : value);
}

inline double aircraft_altitude_ft() { return host_reading_within(read_token<0x4A>(), 100000.0); }

// The aircraft's vertical speed as the vertical speed indicator computed it.
inline double aircraft_vs_fpm() { return host_reading_within(vsi_fpm, 100000.0); }

inline bool aircraft_on_ground() { return read_token<0x3C>() == 1.0; }

inline bool main_door_closed() { return read_token<0x364>() == 0.0; }

}  // namespace qerolint
