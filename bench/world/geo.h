// Shared geometry of the world data: angles and the sphere.
#pragma once

#include <numbers>

namespace qerolint::bench::world {

constexpr double radians = std::numbers::pi / 180.0;   // per degree
constexpr double earth_radius_nm = 3440.069;   // mean radius, 6371.009 km
constexpr double feet_per_nm = 1852.0 / 0.3048;
constexpr double feet_per_metre = 1.0 / 0.3048;

double wrap360(double degrees);   // 0 <= result < 360
double wrap180(double degrees);   // -180 <= result < 180

}  // namespace qerolint::bench::world
