// The left tank-valve panel: the AUX and MAIN valve switches with their flow
// indicators; keeps the host's fuel valve of engine 1 open or shut.
#include "frame/gauge.h"
#include "fuel/fuel_state.h"
#include "fuel/fuel_valves.h"

namespace qerolint {
namespace {

QEROLINT_VALVE_ELEMENTS(fuel_valves_lh, 0, 46);

constexpr ValveSide side{valve_main_left_open, valve_aux_left_open, valve_main_right_open, read_token<0x37F>, 0x103BE};

void update() { update_valves_panel(graphics, side); }

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_VALVE_AREAS(left, 0, 46),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(fuel_valves_lh, on_update<update>, areas)

}  // namespace qerolint
