// The right pump panel: the four boost pump switches of the right side, which
// pumps run, and the host tank selector of engine 2.
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_pumps.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

// AUX switches in one column, MAIN in the other; .2 above, .1 below.
QEROLINT_PUMP_ELEMENTS(fuel_pumps_rh, 50, 5);

constexpr PumpSide side = QEROLINT_PUMP_SIDE(right, hp_cock_right_open, bus_pp22_powered, bus_pp42_powered);
constexpr PumpSide other_side = QEROLINT_PUMP_SIDE(left, hp_cock_left_open, bus_pp21_powered, bus_pp41_powered);

constexpr EngineFeed feed{fuel_selector2_state, fuel_selector1_state, valve_main_right_open, valve_main_left_open,
                          read_token<0x284>, 30750.0, 5, 3, 2, 4, true,
                          {0x103D4, 0, 0x103D6, 0x103D7, 0x103D8, 0x103D9}};

// The selector states are those fuel_pumps_lh read.
void update() {
    update_pumps(side);
    update_engine_feed(feed, running_pumps(side), running_pumps(other_side),
                       pump_aux1_right_on || pump_aux2_right_on);
    show_pump_switches(graphics, side);
}

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_PUMP_AREAS(right, 50, 5),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(fuel_pumps_rh, on_update<update>, areas)

}  // namespace qerolint
