// The engine-1 EPR indicator with its EPR index.
#include "engines/epr.h"

namespace qerolint {

QEROLINT_EPR_GAUGE(epr1, epr1_needle, "Turbine_EPR_1")

}  // namespace qerolint
