// The TEST button of the left main quantity gauge: sweeps the needle to
// full scale and back.
#include "fuel/fuel_quantity.h"

namespace qerolint {

QEROLINT_QUANTITY_TEST_GAUGE(fuel_testsw_main_left, qty_test_main_left)

}  // namespace qerolint
