// The engine-1 extinguisher push (the LH1 bottle). The fire goes out once the
// bottle is discharged and both left fuel cocks are shut; the bottle stays
// empty.
#include "engines/engines_state.h"
#include "engines/fire_extinguisher.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(eng1_extinct, extinguisher_element_names, background_image(),
                              icon(8, 8, Initially::hidden));

enum : uint8_t { fire_burning = 1, fire_put_out = 3 };

void update() {
    if (hp_cock_left_open == 0 && lp_cock_left_open == 0 && eng1_extinguished == 1 &&
        eng1_fire_source == fire_burning) {
        eng1_fire_source = fire_put_out;
    }
    show(graphics, extinguisher_discharged_light, discharged_light_lit(eng1_extinguished));
}

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("eng1 extinguisher"),
    hand_area(0, 0, 116, 60, discharge_extinguisher<eng1_fire, eng1_extinguished>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(eng1_extinct, on_update<update>, areas)

}  // namespace qerolint
