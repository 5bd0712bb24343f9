// The engine-2 oil quantity indicator.
#include "engines/oil_qtty.h"

namespace qerolint {

QEROLINT_OIL_QTTY_GAUGE(oil_qtty_right, oil_qty_test_right)

}  // namespace qerolint
