// The HP fuel cock lever of engine 2: drives the host's mixture lever.
#include "engines/hp_cock.h"

namespace qerolint {

QEROLINT_HP_COCK_GAUGE(fuel_hp_right, hp_cock_right_open, lp_cock_right_open, 0x23A, 0x101C4, 0x101C8)

}  // namespace qerolint
