// The N2 indicator of engine 2.
#include "engines/eng_spool.h"

namespace qerolint {

QEROLINT_SPOOL_GAUGE(eng_n2_right, "Turbine_N2_2", 0xAB22)

}  // namespace qerolint
