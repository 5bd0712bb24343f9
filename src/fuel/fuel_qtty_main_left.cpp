// The left main FUEL QUANTITY gauge, kg x 1000, 0 to 7: the larger of the
// side's two host tanks; publishes the kilograms the pump logic reads.
#include "fuel/fuel_quantity.h"

namespace qerolint {

QEROLINT_MAIN_QUANTITY_GAUGE(fuel_qtty_main_left, left, 0x124, 0x123, 0x126, 0x125)

}  // namespace qerolint
