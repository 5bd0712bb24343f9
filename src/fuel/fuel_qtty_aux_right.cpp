// The right auxiliary FUEL QUANTITY gauge, kg x 100, 0 to 12: the smaller of
// the side's two host tanks, or the centre tank's fill on an aircraft
// without auxiliary tanks.
#include "fuel/fuel_quantity.h"

namespace qerolint {

QEROLINT_AUX_QUANTITY_GAUGE(fuel_qtty_aux_right, right, 0x12A, 0x129, 0x12C, 0x12B)

}  // namespace qerolint
