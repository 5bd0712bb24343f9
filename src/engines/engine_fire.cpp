#include "engines/engine_fire.h"

#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "warnings/warning_light.h"

namespace qerolint {

void raise_fire_bell() {
    if (alarm_eng_fire == alarm_quiet) alarm_eng_fire = alarm_raised;
}

bool fire_light_lit(const FireLight& light) {
    return (light.warn == 1 || light.test == 1) && bus_pp11_ess_powered == 1;
}

// The other light under test locks this one out. Without a fire of its own,
// a push tests the light with the bell, or silences a bell already ringing
// for the other engine; a second push ends the test; on its own fire the push
// stops the bell.
void push_fire_light(const FireLight& light) {
    if (light.other_test != 0) return;
    if (light.test == 0 && light.warn != 1) {
        if (alarm_eng_fire == alarm_quiet) {
            alarm_eng_fire = alarm_raised;
            light.test = 1;
        } else {
            alarm_eng_fire = alarm_announced;
        }
    } else if (light.test == 1) {
        light.test = 0;
    } else if (alarm_eng_fire == alarm_raised) {
        eng_fire_ack = 1;
    }
}

}  // namespace qerolint
