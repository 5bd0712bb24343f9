#include "engines/eng_temp.h"

#include "electrical/electrical_state.h"

namespace qerolint {

bool update_egt(const EgtIndicator& egt) {
    if (!ac26_bus_powered) {
        fall_to(egt.shown, 100.0, 20.0);
        egt.vernier = 0.0;
        return true;
    }
    if (!(egt.shown >= 100.0)) {
        egt.shown = 100.0;
        egt.vernier = 0.0;
        return false;
    }
    // The dial reads its own scale: the host's Rankine in Celsius over 1.6.
    const double target = limited((egt.read_rankine() - 459.67 - 32.0) / 1.8 / 1.6, 100.0, 1200.0);
    rise_by_step(egt.shown, target, 20.0);
    egt.vernier = vernier_of(egt.shown, 100.0);
    return false;
}

}  // namespace qerolint
