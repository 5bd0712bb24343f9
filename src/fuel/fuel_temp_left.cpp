// The left FUEL TEMP gauge, -80 to 150 C. The fuel temperature follows
// engine 1's oil temperature.
#include "fuel/fuel_temp.h"

namespace qerolint {

QEROLINT_FUEL_TEMP_GAUGE(fuel_temp_left, fuel_temp_left_c, 0x231)

}  // namespace qerolint
