// The right FUEL TEMP gauge, -80 to 150 C. The fuel temperature follows
// engine 2's oil temperature.
#include "fuel/fuel_temp.h"

namespace qerolint {

QEROLINT_FUEL_TEMP_GAUGE(fuel_temp_right, fuel_temp_right_c, 0x23B)

}  // namespace qerolint
