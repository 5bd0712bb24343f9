/*
 * Great-circle calculations on a spherical earth, with angles in degrees and distances in nautical
 * miles. `offset` is the counterpart of `distance_nm` and `bearing_deg`: it goes from a point,
 * bearing and distance to the end point. Results are brought into range by the two wrap functions.
 */
#include "world/geo.h"

#include "world/world.h"

#include <cmath>
#include <cstdlib>

namespace qerolint::bench::world {

double wrap360(double degrees) {
    if (!std::isfinite(degrees)) return 0.0;
    double out = std::fmod(degrees, 360.0);
    // `fmod` keeps the sign, so -90 becomes 270. A tiny negative value can round up to exactly
    // 360, hence the last check.
    if (out < 0.0) out += 360.0;
    return out >= 360.0 ? 0.0 : out;
}

double wrap180(double degrees) {
    // The range is -180 up to but not including 180: 190 becomes 10 - 180 = -170.
    const double out = wrap360(degrees + 180.0) - 180.0;
    return out;
}

std::string data_root() {
    const char* root = std::getenv("FG_ROOT");
    // An empty FG_ROOT counts as unset.
    return root && *root ? root : "/usr/share/games/flightgear";
}

double distance_nm(double lat1, double lon1, double lat2, double lon2) {
    // Haversine: exact on the sphere and well conditioned at short range.
    const double dlat = (lat2 - lat1) * radians, dlon = (lon2 - lon1) * radians;
    const double a = std::sin(dlat / 2) * std::sin(dlat / 2) +
                     std::cos(lat1 * radians) * std::cos(lat2 * radians) * std::sin(dlon / 2) * std::sin(dlon / 2);
    // Rounding can lift `a` just above 1, where `asin` would give NaN.
    return 2.0 * earth_radius_nm * std::asin(std::sqrt(std::fmin(1.0, a)));
}

double bearing_deg(double lat1, double lon1, double lat2, double lon2) {
    const double p1 = lat1 * radians, p2 = lat2 * radians, dlon = (lon2 - lon1) * radians;
    const double y = std::sin(dlon) * std::cos(p2);
    const double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dlon);
    return wrap360(std::atan2(y, x) / radians);
}

void offset(double lat, double lon, double bearing, double distance, double& out_lat, double& out_lon) {
    const double p1 = lat * radians, l1 = lon * radians, theta = bearing * radians;
    const double delta = distance / earth_radius_nm;
    const double p2 = std::asin(std::sin(p1) * std::cos(delta) + std::cos(p1) * std::sin(delta) * std::cos(theta));
    const double l2 = l1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(p1),
                                      std::cos(delta) - std::sin(p1) * std::sin(p2));
    out_lat = p2 / radians;
    // Crossing the date line can push the longitude past 180, so it is wrapped.
    out_lon = wrap180(l2 / radians);
}

}  // namespace qerolint::bench::world
