// The right main FUEL QUANTITY gauge, kg x 1000, 0 to 7: the larger of the
// side's two host tanks; publishes the kilograms the pump logic reads.
#include "fuel/fuel_quantity.h"

namespace qerolint {

QEROLINT_MAIN_QUANTITY_GAUGE(fuel_qtty_main_right, right, 0x12A, 0x129, 0x12C, 0x12B)

}  // namespace qerolint
