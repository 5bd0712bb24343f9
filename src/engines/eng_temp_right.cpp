// The engine-2 exhaust-gas temperature indicator.
#include "engines/eng_temp.h"

namespace qerolint {

QEROLINT_EGT_GAUGE(eng_temp_right, 0x28a)

}  // namespace qerolint
