// The RH. ENG. FIRE light, PUSH TO STOP BELL. The LH light's gauge
// acknowledges and clears the shared bell slot.
#include "electrical/electrical_state.h"
#include "engines/engine_fire.h"
#include "engines/engines_state.h"
#include "warnings/warning_light.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(warn_rhengfire, fire_light_element_names, background_image(Initially::hidden),
                              icon(0, 0, Initially::hidden));

constexpr FireLight light{eng2_fire_test, eng2_fire_warn, eng1_fire_test};

void update() {
    if (eng2_fire == 1 && bus_pp11_ess_powered == 1) {
        raise_fire_bell();
        eng2_fire_warn = 1;
    } else {
        eng2_fire_warn = 0;
    }
    const bool lit = fire_light_lit(light);
    show(graphics, fire_light_background, lit);
    show(graphics, fire_light, lit);
}

int32_t QEROLINT_HOST_CALL push(const Point*, uint32_t) {
    push_fire_light(light);
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 83, 30, push), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE(warn_rhengfire, on_update<update>, areas)

}  // namespace qerolint
