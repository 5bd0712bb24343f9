#include "electrical/alternator.h"

#include "electrical/electrical_state.h"
#include "host/panel_host.h"

namespace qerolint {

AlternatorLights update_alternator(const Alternator& alternator) {
    if (alternator.switch_pos == alt_switch_off_reset) {
        alternator.test_overheat = 0;
        alternator.test_tripped = 0;
        elec_fault = 0;
    }

    // A tripped right DC generator lights the TRIPPED lamp of both panels.
    const bool powered = bus_pp11_ess_powered != 0;
    const AlternatorLights lights{
        powered && alternator.test_overheat != 0,
        powered && (alternator.test_tripped != 0 || dcgen_rh_tripped == 1),
    };
    if (lights.overheat || lights.tripped) elec_fault = 1;

    // The failure state as the battery-bus synoptic last refreshed it.
    const bool host_failed = last_token_int<0x117>() == 1;
    alternator.online = alternator.read_n2_percent() > 20.0 && !host_failed &&
                        ac_source_sw == ac_source_plane_alt && alternator.hp_cock_open == 1 &&
                        alternator.switch_pos == alt_switch_on;
    return lights;
}

}  // namespace qerolint
