// The engine-1 low oil pressure light of the master warning panel.
#include "engines/warn_oil_press.h"

namespace qerolint {

QEROLINT_WARN_OIL_PRESS_GAUGE(warn_lhoilpress, alarms::lh_oil_press, hp_cock_left_open, 0x232)

}  // namespace qerolint
