// The N2 indicator of engine 1.
#include "engines/eng_spool.h"

namespace qerolint {

QEROLINT_SPOOL_GAUGE(eng_n2_left, "Turbine_N2_1", 0xAB22)

}  // namespace qerolint
