// The host autopilot's key events and the two cancel sequences.
#pragma once

#include <cmath>
#include <cstdint>

#include "flight/flight_instruments.h"
#include "flight/flight_state.h"
#include "frame/numeric.h"
#include "host/panel_host.h"

namespace qerolint {

enum : uint32_t {
    host_ap_engage = 0x10100,
    host_ap_disengage = 0x100FF,
    host_altitude_channel_hold = 0x100BE,
    host_heading_hold_on = 0x1010F,
    host_heading_hold_off = 0x10117,
    host_wing_leveler_on = 0x10111,
    host_wing_leveler_off = 0x10119,
    host_loc_hold_on = 0x1010D,
    host_loc_hold_off = 0x10115,
    host_nav_hold_on = 0x10113,
    host_nav_hold_off = 0x1011B,
    host_approach_hold_off = 0x10116,
    host_lever_off_last = 0x1022E,
    host_heading_bug = 0x101FA,
    host_altitude_target = 0x1024C,
    host_vertical_speed_target = 0x101F4,
    host_aileron = 0x1009F,
    host_rudder = 0x100A0,
    host_elevator = 0x1009E,
};

// Signed values go to the host as their 32-bit pattern.
inline void send_key(uint32_t event, int64_t param = 0) { send_key_event(event, static_cast<uint32_t>(param)); }

inline double host_value_int(int32_t value, int32_t low, int32_t high) {
    return static_cast<double>(value < low ? low : value > high ? high : value);
}

// Every host lateral mode off, in the host's order.
inline void disengage_host_modes() {
    send_key(host_wing_leveler_off);
    send_key(host_heading_hold_off);
    send_key(host_nav_hold_off);
    send_key(host_loc_hold_off);
    send_key(host_approach_hold_off);
}

// Only the modes the host reports active (refreshed this frame).
inline void cancel_active_host_modes(bool keep_heading) {
    if (last_token<0x68>() == 1.0) send_key(host_wing_leveler_off);
    if (last_token<0x6A>() == 1.0) send_key(keep_heading ? host_heading_hold_on : host_heading_hold_off);
    if (last_token<0x69>() == 1.0) {
        send_key(host_nav_hold_off);
        send_key(host_loc_hold_off);
    }
    if (last_token<0x70>() == 1.0 || last_token<0x6F>() == 1.0) send_key(host_approach_hold_off);
}

// Vertical speed in ft/min from the host's unit.
inline double host_vs_fpm() {
    const double raw = last_token<0x41>();
    if (raw != raw) return 0.0;
    return raw / 1.30048;
}

}  // namespace qerolint
