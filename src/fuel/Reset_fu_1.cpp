// The RESET button of engine 1's fuel-used counter.
#include "fuel/fuel_flow.h"

namespace qerolint {

QEROLINT_RESET_GAUGE(Reset_fu_1, fuel_used_reset_left, fffu_1)

}  // namespace qerolint
