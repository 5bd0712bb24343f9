#include "engines/eng_spool.h"

#include "host/panel_host.h"

namespace qerolint {

// A rising spool is followed at 5 % per update until within 20 % of it; a
// falling one is shown at once.
void update_spool(const SpoolIndicator& spool) {
    const double target = limited(read_named_var(spool.named_var) * 100.0, 0.0, 110.0);
    if (spool.shown < target - 20.0) {
        spool.shown += 5.0;
    } else {
        spool.shown = target;
    }
    spool.vernier = vernier_of(spool.shown, 10.0);
}

}  // namespace qerolint
