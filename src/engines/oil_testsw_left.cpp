// The engine-1 oil quantity test button.
#include "engines/oil_testsw.h"

namespace qerolint {

QEROLINT_OIL_TESTSW_GAUGE(oil_testsw_left, oil_qty_test_left)

}  // namespace qerolint
