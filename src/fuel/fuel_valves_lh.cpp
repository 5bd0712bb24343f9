// The left tank-valve panel: the AUX and MAIN valve switches with their flow
// indicators; keeps the host's fuel valve of engine 1 open or shut.
#include "frame/gauge.h"
#include "fuel/fuel_state.h"
#include "fuel/fuel_valves.h"

namespace qerolint {
namespace {

constexpr int32_t aux_x = 0;
constexpr int32_t main_x = 46;
constexpr int32_t indicator_y = 60;

#define SWITCH_PICTURES(x) icon(x, 0, Initially::hidden), icon(x, 0), \
    icon(x, 0, Initially::hidden), icon(x, 0, Initially::hidden)
#define INDICATOR_PICTURES(x) icon(x, indicator_y, Initially::hidden), icon(x, indicator_y, Initially::hidden), \
    icon(x, indicator_y, Initially::hidden), icon(x, indicator_y, Initially::hidden)

QEROLINT_GAUGE_ELEMENTS_NAMED(fuel_valves_lh, valves_element_names, background_image(),
                              SWITCH_PICTURES(aux_x), SWITCH_PICTURES(main_x),
                              INDICATOR_PICTURES(aux_x + 10), INDICATOR_PICTURES(main_x + 10));

#undef SWITCH_PICTURES
#undef INDICATOR_PICTURES

constexpr ValveSide side{valve_main_left_open, valve_aux_left_open, valve_main_right_open, read_token<0x37F>, 0x103BE};

void update() { update_valves_panel(graphics, side); }

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(aux_x, 0, 45, 25, valve_click<valve_aux_left_open, valve_main_left_open, 1>),
    hand_area(aux_x, 25, 45, 25, valve_click<valve_aux_left_open, valve_main_left_open, 0>),
    hand_area(main_x, 0, 45, 25, valve_click<valve_main_left_open, valve_aux_left_open, 1>),
    hand_area(main_x, 25, 45, 25, valve_click<valve_main_left_open, valve_aux_left_open, 0>),
    areas_close(),
};

}  // namespace

QEROLINT_GAUGE(fuel_valves_lh, on_update<update>, areas)

}  // namespace qerolint
