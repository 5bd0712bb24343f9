// The HP fuel cock lever of engine 1: drives the host's mixture lever.
#include "engines/hp_cock.h"

namespace qerolint {

QEROLINT_HP_COCK_GAUGE(fuel_hp_left, hp_cock_left_open, lp_cock_left_open, 0x230, 0x101BF, 0x101C3)

}  // namespace qerolint
