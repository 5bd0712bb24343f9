// The TEST button of the right aux quantity gauge: sweeps the needle to
// full scale and back.
#include "fuel/fuel_quantity.h"

namespace qerolint {

QEROLINT_QUANTITY_TEST_GAUGE(fuel_testsw_aux_right, qty_test_aux_right)

}  // namespace qerolint
