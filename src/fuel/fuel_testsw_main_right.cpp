// The TEST button of the right main quantity gauge: sweeps the needle to
// full scale and back.
#include "fuel/fuel_quantity.h"

namespace qerolint {

QEROLINT_QUANTITY_TEST_GAUGE(fuel_testsw_main_right, qty_test_main_right)

}  // namespace qerolint
