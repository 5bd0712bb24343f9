#include "fuel/fuel_flow.h"

#include <cmath>

#include "electrical/electrical_state.h"
#include "fuel/fuel_gauge.h"

namespace qerolint {

double move_flow_needle(double& shown, double host_flow_lb_per_hour) {
    if (ac26_bus_powered && bus_dcgen_powered) {
        const double target = host_flow_lb_per_hour * 453.0 / 1000.0;
        shown = chase(shown, target, 200.0, 100.0);
    } else {
        shown = shown - 100.0 < 0.0 ? 0.0 : shown - 100.0;
    }
    shown = limited(shown, 0.0, 5500.0);
    return shown;
}

double counter_drum(double used, int drum) {
    // Per drum: the span it counts, what one step of it is worth, and the
    // fraction of a step after which it turns toward the next digit.
    constexpr double spans[] = {10.0, 100.0, 1000.0, 10000.0, 0.0};
    constexpr double steps[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    constexpr double turns[] = {0.0, 0.9, 0.99, 0.999, 0.9999};
    constexpr double tops[] = {9.999, 9.999, 9.9999, 9.9999, 9.9999};

    const double u = limited(used, 0.0, 1e12);
    const double t = (spans[drum] > 0.0 ? wrapped_within(u, spans[drum]) : u) / steps[drum];
    double position = t;
    if (drum > 0) {
        const double whole = std::floor(t);
        const double fraction = t - whole;
        position = whole;
        if (fraction > turns[drum]) position += (fraction - turns[drum]) / (1.0 - turns[drum]);
    }
    if (position > tops[drum]) return 0.0;
    return limited(position, 0.0, 10.0);
}

}  // namespace qerolint
