// The engine-2 EPR indicator with its EPR index.
#include "engines/epr.h"

namespace qerolint {

QEROLINT_EPR_GAUGE(epr2, epr2_needle, "Turbine_EPR_2")

}  // namespace qerolint
