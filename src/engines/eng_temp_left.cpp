// The engine-1 exhaust-gas temperature indicator.
#include "engines/eng_temp.h"

namespace qerolint {

QEROLINT_EGT_GAUGE(eng_temp_left, 0x277)

}  // namespace qerolint
