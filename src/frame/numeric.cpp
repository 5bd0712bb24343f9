#include "frame/numeric.h"

namespace qerolint {

double interpolate(double x, double x1, double x2, double y1, double y2) {
    const double slope = (y2 - y1) / (x2 - x1);
    const double intercept = y2 - slope * x2;
    const double rounded_slope = static_cast<float>(slope);
    const double rounded_intercept = static_cast<float>(intercept);
    return rounded_slope * x + rounded_intercept;
}

double rad_to_deg(double radians) {
    constexpr float single_pi = 3.1415927f;   // bits 0x40490FDB
    return radians * 180.0 / static_cast<double>(single_pi);
}

int32_t token_flag_set(const TokenVar& var, uint32_t mask) {
    return (static_cast<uint32_t>(var.value.as_int32) & mask) != 0 ? 1 : 0;
}

}  // namespace qerolint
