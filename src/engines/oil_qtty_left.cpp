// The engine-1 oil quantity indicator.
#include "engines/oil_qtty.h"

namespace qerolint {

QEROLINT_OIL_QTTY_GAUGE(oil_qtty_left, oil_qty_test_left)

}  // namespace qerolint
