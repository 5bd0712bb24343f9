// The HP fuel cock lever of engine 1: drives the host's mixture lever.
#include "engines/engines_state.h"
#include "engines/hp_cock.h"
#include "frame/gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(fuel_hp_left, hp_cock_element_names, background_image(),
                              icon(10, 10),                        // OPEN
                              icon(10, 90, Initially::hidden));    // SHUT

constexpr HpCock cock{hp_cock_left_open, lp_cock_left_open, read_token<0x230>, 0x101BF, 0x101C3};

void update() { update_hp_cock(graphics, cock); }

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 62, 160, toggle_cock<hp_cock_left_open>),
    areas_close(),
};

}  // namespace

QEROLINT_GAUGE(fuel_hp_left, on_update<update>, areas)

}  // namespace qerolint
