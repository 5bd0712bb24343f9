// The engine-1 oil temperature indicator.
#include "engines/oil_temp.h"

namespace qerolint {

QEROLINT_OIL_TEMP_GAUGE(oil_temp_left, 0x231)

}  // namespace qerolint
