// The engine-2 oil quantity test button.
#include "engines/oil_testsw.h"

namespace qerolint {

QEROLINT_OIL_TESTSW_GAUGE(oil_testsw_right, oil_qty_test_right)

}  // namespace qerolint
