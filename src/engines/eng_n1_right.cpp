// The N1 indicator of engine 2.
#include "engines/eng_spool.h"

namespace qerolint {

QEROLINT_SPOOL_GAUGE(eng_n1_right, "Turbine_N1_2", 0xAB21)

}  // namespace qerolint
