// The left pump panel: the four boost pump switches of the left side, which
// pumps run, and the host tank selector of engine 1.
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_pumps.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

// AUX switches in one column, MAIN in the other; .2 above, .1 below.
QEROLINT_PUMP_ELEMENTS(fuel_pumps_lh, 5, 50);

constexpr PumpSide side = QEROLINT_PUMP_SIDE(left, hp_cock_left_open, bus_pp21_powered, bus_pp41_powered);
constexpr PumpSide other_side = QEROLINT_PUMP_SIDE(right, hp_cock_right_open, bus_pp22_powered, bus_pp42_powered);

constexpr EngineFeed feed{fuel_selector1_state, fuel_selector2_state, valve_main_left_open, valve_main_right_open,
                          read_token<0x271>, 31000.0, 4, 2, 3, 5, false,
                          {0x101A3, 0, 0x101A5, 0x101A6, 0x101A7, 0x101A8}};

uint8_t selector_state(int32_t host_value) {
    return host_value == 0 || (host_value >= 2 && host_value <= 5) ? static_cast<uint8_t>(host_value)
                                                                    : selector_other;
}

void update() {
    update_pumps(side);
    fuel_selector1_state = selector_state(read_token_int<0x133>());
    fuel_selector2_state = selector_state(read_token_int<0x38A>());
    update_engine_feed(feed, running_pumps(side), running_pumps(other_side),
                       pump_aux1_left_on || pump_aux2_left_on);
    show_pump_switches(graphics, side);
}

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_PUMP_AREAS(left, 5, 50),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(fuel_pumps_lh, on_update<update>, areas)

}  // namespace qerolint
