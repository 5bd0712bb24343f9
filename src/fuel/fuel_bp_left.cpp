// The LP fuel cock lever of engine 1: shut, it cuts the host's fuel off.
#include "fuel/lp_cock.h"

namespace qerolint {

QEROLINT_LP_COCK_GAUGE(fuel_bp_left, lp_cock_left_open, 0x230, 0x101C3)

}  // namespace qerolint
