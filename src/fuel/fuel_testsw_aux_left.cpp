// The TEST button of the left aux quantity gauge: sweeps the needle to
// full scale and back.
#include "fuel/fuel_quantity.h"

namespace qerolint {

QEROLINT_QUANTITY_TEST_GAUGE(fuel_testsw_aux_left, qty_test_aux_left)

}  // namespace qerolint
