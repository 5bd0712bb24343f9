// What the two attitude indicators draw: the gyro's attitude, the command
// bars and the flags.
#pragma once

#include "flight/flight_instruments.h"
#include "flight/flight_state.h"
#include "frame/gauge.h"

namespace qerolint {

inline constexpr double adi_pitch_limit = 43.0;
inline constexpr double aircraft_symbol_rest = 10.0;

inline double QEROLINT_HOST_CALL adi_bank_value(Element*) { return adi_bank; }

inline double QEROLINT_HOST_CALL adi_pitch_value(Element*) {
    if (adi_pitch < -adi_pitch_limit) adi_pitch = -adi_pitch_limit;
    if (adi_pitch > adi_pitch_limit) adi_pitch = adi_pitch_limit;
    return adi_pitch;
}

inline double QEROLINT_HOST_CALL roll_bar_value(Element*) { return fd_roll_bar; }
inline double QEROLINT_HOST_CALL pitch_bar_value(Element*) { return fd_pitch_bar; }
inline double QEROLINT_HOST_CALL aircraft_symbol_value(Element*) { return aircraft_symbol_rest; }

// The trim scale: marks every 5 from -10 to 25.
inline constexpr DialMark trim_scale[] = {{-10.0, -105.0}, {25.0, 105.0}};

// fdtrim sets a bias the knob scale does not reach: the pointer stops at the
// end mark and the bias is kept.
inline double QEROLINT_HOST_CALL trim_pointer_value(Element*) { return host_value(fd_pitch_trim, -10.0, 25.0); }
inline double QEROLINT_HOST_CALL trim_pointer_at_rest(Element*) { return 0.0; }

}  // namespace qerolint
