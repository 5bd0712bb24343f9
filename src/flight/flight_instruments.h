// What the autopilot and the flight instruments share: the gyro supply, host
// values made safe to draw, angle wrapping and the readout drums.
#pragma once

#include <cmath>
#include <cstdint>

#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {

// The attitude, heading and radio-navigation instruments run on it.
inline bool gyro_supply() { return ac115_bus_powered == 1 && tadg_on == 1; }

// A host value limited to [low, high]; NaN gives if_nan. The host may send
// anything and every needle must stay on its dial.
inline double host_value(double value, double low, double high, double if_nan = 0.0) {
    if (value != value) return if_nan;
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// A host angle in degrees, brought into 0..360: values already there are kept
// as sent, others are wrapped; NaN and infinities give 0.
inline double host_angle(double degrees) {
    if (!std::isfinite(degrees)) return 0.0;
    if (degrees >= 0.0 && degrees <= 360.0) return degrees;
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    return wrapped;
}

// An angle difference brought into -180..180 (for differences of two angles
// in 0..360 one turn is enough).
inline double wrap180(double degrees) {
    if (degrees > 180.0) degrees -= 360.0;
    if (degrees < -180.0) degrees += 360.0;
    return degrees;
}

// An angle sum brought into 0..360.
inline double wrap360(double degrees) {
    if (degrees < 0.0) degrees += 360.0;
    if (degrees >= 360.0) degrees -= 360.0;
    return degrees;
}

// A course or bug readout drum turns toward its digit a quarter digit per
// frame and settles on it once close.
inline void chase_drum(double& drum, double digit) {
    if (std::fabs(drum - digit) < 0.2) {
        drum = digit;
    } else {
        drum += drum < digit ? 0.25 : -0.25;
    }
}

// Three drums showing whole degrees.
inline void chase_degree_drums(double& hundreds, double& tens, double& units, uint32_t degrees) {
    chase_drum(hundreds, static_cast<double>(degrees / 100 % 10));
    chase_drum(tens, static_cast<double>(degrees / 10 % 10));
    chase_drum(units, static_cast<double>(degrees % 10));
}

// The distance drums: the units drum turns continuously; the tens and
// hundreds drums show whole digits and roll to the next one during the last
// mile before it changes. From 1000 nm the hundreds drum shows 0.
inline void set_distance_drums(double& hundreds, double& tens, double& units, double miles) {
    if (!(miles >= 0.0) || !std::isfinite(miles)) miles = 0.0;
    const double in_ten = wrapped_within(miles, 10.0);
    const double in_hundred = wrapped_within(miles, 100.0);
    units = in_ten;
    tens = std::floor(in_hundred / 10.0) + (in_ten >= 9.0 ? in_ten - 9.0 : 0.0);
    hundreds = std::floor(wrapped_within(miles, 1000.0) / 100.0) + (in_hundred >= 99.0 ? in_hundred - 99.0 : 0.0);
    if (miles >= 1000.0) hundreds = 0.0;
}

// Needles on a full compass: the value is the angle, and a value and the
// same value one turn on draw the same direction.
inline constexpr double compass_low = -720.0;
inline constexpr double compass_high = 1080.0;
inline constexpr DialMark compass_scale[] = {{compass_low, compass_low}, {compass_high, compass_high}};

inline double on_compass(double angle) { return host_value(angle, compass_low, compass_high); }

}  // namespace qerolint
