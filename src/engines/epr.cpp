#include "engines/epr.h"

#include <cmath>

#include "electrical/electrical_state.h"
#include "frame/numeric.h"

namespace qerolint {

void roll_drum(double& shown, int32_t digit, int32_t top, bool jumps_far) {
    const double target = digit;
    // Above the top digit the strip carries a second 0: from the top digit
    // to 0 it rolls on through it, from 0 to the top digit it rolls back.
    const double second_zero = top + 0.9;
    if (digit == 0 && shown >= top) {
        shown += 0.25;
        if (shown >= second_zero - 0.2) shown = 0.0;
        return;
    }
    if (digit == top && shown < 0.2) shown = second_zero;
    if (jumps_far && std::fabs(shown - target) > 1.0 && shown < 9.0 && shown > 0.0) shown = target;
    if (std::fabs(shown - target) < 0.2) {
        shown = target;
    } else {
        shown += target > shown ? 0.25 : -0.25;
    }
}

void update_epr(const EprIndicator& epr) {
    epr.index = limited(epr.index, epr_index_low, epr_index_high);
    const int32_t index = truncate_to<int32_t>(epr.index);
    const int32_t hundreds = index / 100;
    const int32_t tens = (index - 100 * hundreds) / 10;
    const int32_t units = index - (100 * hundreds + 10 * tens);
    roll_drum(epr.drum_shown[0], hundreds, 3, false);
    roll_drum(epr.drum_shown[1], tens, 9, false);
    roll_drum(epr.drum_shown[2], units, 9, true);

    if (ac26_bus_powered) {
        rise_by_step(epr.needle, epr.target, 20.0);
    } else {
        fall_to(epr.needle, 0.0, 20.0);
    }
    epr.target = limited(read_named_var(epr.named_var) * 100.0, 0.0, 250.0);
}

}  // namespace qerolint
