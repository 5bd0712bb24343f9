// The right tank-valve panel: the AUX and MAIN valve switches with their flow
// indicators; keeps the host's fuel valve of engine 2 open or shut.
#include "frame/gauge.h"
#include "fuel/fuel_state.h"
#include "fuel/fuel_valves.h"

namespace qerolint {
namespace {

QEROLINT_VALVE_ELEMENTS(fuel_valves_rh, 46, 0);

constexpr ValveSide side{valve_main_right_open, valve_aux_right_open, valve_main_left_open, read_token<0x380>, 0x103BF};

void update() { update_valves_panel(graphics, side); }

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_VALVE_AREAS(right, 46, 0),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(fuel_valves_rh, on_update<update>, areas)

}  // namespace qerolint
