// The engine-2 low oil pressure light of the master warning panel.
#include "engines/warn_oil_press.h"

namespace qerolint {

QEROLINT_WARN_OIL_PRESS_GAUGE(warn_rhoilpress, alarms::rh_oil_press, hp_cock_right_open, 0x23c)

}  // namespace qerolint
