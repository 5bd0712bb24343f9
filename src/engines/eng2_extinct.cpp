// The engine-2 extinguisher push (the RH1 bottle). The fire goes out once the
// bottle is discharged and both right fuel cocks are shut; with no fire the
// bottle is ready again. This gauge's update also runs the module's start-up
// sequence, after the fire.
#include "engines/engines_state.h"
#include "engines/fire_extinguisher.h"
#include "frame/startup_sequence.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(eng2_extinct, extinguisher_element_names, background_image(),
                              icon(8, 8, Initially::hidden));

void put_out_engine2_fire() {
    if (eng2_fire == 1 && hp_cock_right_open == 0 && lp_cock_right_open == 0 && eng2_extinguished == 1) {
        eng2_fire = 0;
    }
    if (eng2_fire == 0) eng2_extinguished = 0;
    show(graphics, extinguisher_discharged_light, discharged_light_lit(eng2_extinguished));
}

void update() {
    put_out_engine2_fire();
    run_startup_sequence();
}

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("eng2 extinguisher"),
    hand_area(0, 0, 119, 60, discharge_extinguisher<eng2_fire, eng2_extinguished>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(eng2_extinct, on_update<update>, areas)

}  // namespace qerolint
