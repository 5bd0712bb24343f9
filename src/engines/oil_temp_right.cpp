// The engine-2 oil temperature indicator.
#include "engines/oil_temp.h"

namespace qerolint {

QEROLINT_OIL_TEMP_GAUGE(oil_temp_right, 0x23b)

}  // namespace qerolint
