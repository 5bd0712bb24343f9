// The LP fuel cock lever of engine 2: shut, it cuts the host's fuel off.
#include "fuel/lp_cock.h"

namespace qerolint {

QEROLINT_LP_COCK_GAUGE(fuel_bp_right, lp_cock_right_open, 0x23A, 0x101C8)

}  // namespace qerolint
