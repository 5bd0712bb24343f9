// The N1 indicator of engine 1.
#include "engines/eng_spool.h"

namespace qerolint {

QEROLINT_SPOOL_GAUGE(eng_n1_left, "Turbine_N1_1", 0xAB21)

}  // namespace qerolint
