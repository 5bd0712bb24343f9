// The RESET button of engine 2's fuel-used counter.
#include "fuel/fuel_flow.h"

namespace qerolint {

QEROLINT_RESET_GAUGE(Reset_fu_2, fuel_used_reset_right, fffu_2)

}  // namespace qerolint
